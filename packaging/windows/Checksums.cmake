# Writes SHA256SUMS beside the zip, in the form `sha256sum -c` reads:
#   cmake -DZIP=dist/tarnwick-1.0-win64.zip -P Checksums.cmake
get_filename_component(folder ${ZIP} DIRECTORY)
get_filename_component(name ${ZIP} NAME)
file(SHA256 ${ZIP} sum)
file(WRITE ${folder}/SHA256SUMS "${sum}  ${name}\n")
