# Writes a C++ source that holds the given files as byte arrays and the table
# sw::AssetData::PictureFiles() over them.
#
#   cmake -DOUTPUT=<file.cpp> -DNAMES=<n1;n2;...> -DFILES=<f1;f2;...> -P EmbedPictureFiles.cmake
set(body "// Generated from assets/pictures when the library is built; do not edit.\n")
string(APPEND body "#include \"assets/AssetData.h\"\n\nnamespace sw::AssetData {\nnamespace {\n\n")
set(table "")
list(LENGTH NAMES count)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  list(GET NAMES ${i} name)
  list(GET FILES ${i} file)
  file(READ ${file} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" bytes "${bytes}")
  string(APPEND body "constexpr unsigned char ${name}[] = {\n${bytes}\n};\n\n")
  string(APPEND table "    {\"${name}\", ${name}},\n")
endforeach()
string(APPEND body "constexpr PictureFile Files[] = {\n${table}};\n\n} // namespace\n\n")
string(APPEND body "std::span<const PictureFile> PictureFiles()\n{\n    return Files;\n}\n\n")
string(APPEND body "} // namespace sw::AssetData\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
