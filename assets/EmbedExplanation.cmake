# Writes a C++ source that holds the explanatory page's source text as bytes
# and sw::AssetData::ExplanationSource() over them.
#
#   cmake -DOUTPUT=<file.cpp> -DFILE=<explanation.txt> -P EmbedExplanation.cmake
file(READ ${FILE} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "'\\\\x\\1'," bytes "${hex}")
string(REGEX REPLACE "(('[^']+',){16})" "\\1\n" bytes "${bytes}")
set(body "// Generated from assets/src/explanation.txt when the library is built; do not edit.\n")
string(APPEND body "#include \"assets/InfoPage.h\"\n\nnamespace sw::AssetData {\nnamespace {\n\n")
string(APPEND body "constexpr char Source[] = {\n${bytes}\n'\\0'};\n\n} // namespace\n\n")
string(APPEND body "std::string_view ExplanationSource()\n{\n    return {Source, ${size}};\n}\n\n")
string(APPEND body "} // namespace sw::AssetData\n")
file(WRITE ${OUTPUT}.tmp "${body}")
file(COPY_FILE ${OUTPUT}.tmp ${OUTPUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUTPUT}.tmp)
