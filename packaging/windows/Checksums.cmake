# Writes SHA256SUMS beside the zip and the installer, in the form
# `sha256sum -c` reads:
#   cmake -DFOLDER=dist -DNAME=tarnwick-1.0-win64 -P Checksums.cmake
set(lines "")
foreach(file ${NAME}.zip ${NAME}.msi)
  if(NOT EXISTS ${FOLDER}/${file})
    message(FATAL_ERROR "no ${FOLDER}/${file} to sum")
  endif()
  file(SHA256 ${FOLDER}/${file} sum)
  string(APPEND lines "${sum}  ${file}\n")
endforeach()
file(WRITE ${FOLDER}/SHA256SUMS "${lines}")
