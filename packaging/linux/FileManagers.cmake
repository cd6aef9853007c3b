# "Search with Tarnwick" on a folder's context menu, in the places file
# managers read without a plug-in of their own. Each opens the window on the
# folder with `tarnwick -r FOLDER`: a user who asks to search a folder from
# its menu expects its subfolders searched. None claims folders
# (inode/directory) for Tarnwick, so a folder still opens in the file manager.
#   Dolphin (KDE):              kio/servicemenus, a service menu
#   PCManFM, PCManFM-Qt (LXDE, LXQt), and Caja or Nautilus with the
#   file-manager-actions plug-in: file-manager/actions, a desktop action
#   Nemo (Cinnamon):            nemo/actions, on a folder and on the folder shown
#   Thunar (Xfce):              Thunar/sendto, in its "Send To" menu (custom
#                               actions live in one file per user only)
#   Nautilus (GNOME):           reads scripts from each user's home only; the
#                               script is installed for users to link there
set(here ${CMAKE_CURRENT_LIST_DIR})
set(data ${CMAKE_INSTALL_DATADIR})
install(FILES ${here}/dolphin-servicemenu.desktop DESTINATION ${data}/kio/servicemenus
        RENAME tarnwick-search.desktop COMPONENT Runtime)
install(FILES ${here}/file-manager-action.desktop DESTINATION ${data}/file-manager/actions
        RENAME tarnwick-search.desktop COMPONENT Runtime)
install(FILES ${here}/nemo-folder.nemo_action DESTINATION ${data}/nemo/actions
        RENAME tarnwick-search.nemo_action COMPONENT Runtime)
install(FILES ${here}/nemo-background.nemo_action DESTINATION ${data}/nemo/actions
        RENAME tarnwick-search-here.nemo_action COMPONENT Runtime)
install(FILES ${here}/thunar-sendto.desktop DESTINATION ${data}/Thunar/sendto
        RENAME tarnwick-search.desktop COMPONENT Runtime)
install(PROGRAMS ${here}/nautilus-script.sh DESTINATION ${data}/tarnwick
        RENAME search-with-tarnwick COMPONENT Runtime)
