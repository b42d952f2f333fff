# Copies one interface definition into the build tree's resources without the layout whitespace
# between its elements: the definitions are kept one element per line, indented, to be read and
# reviewed, while the program parses every byte of them at run time. Only text that is nothing
# but whitespace between a ">" and the next "<" goes, which the definitions never hold as a value.
# Run as: cmake -DIN=source.ui -DOUT=built.ui -P CompactInterfaceDefinition.cmake
file(READ "${IN}" definition)
string(REGEX REPLACE ">[ \t\r\n]+<" "><" definition "${definition}")
file(WRITE "${OUT}" "${definition}")
