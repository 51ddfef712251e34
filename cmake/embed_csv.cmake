# Turns the draw history CSV into a C++ source holding it as one string.
file(READ ${IN} content)
string(LENGTH "${content}" len)
set(chunks "")
set(pos 0)
# Raw string literals are limited in length by some compilers; emit pieces.
while(pos LESS len)
  string(SUBSTRING "${content}" ${pos} 4000 piece)
  string(APPEND chunks "    R\"tw_csv(${piece})tw_csv\"\n")
  math(EXPR pos "${pos} + 4000")
endwhile()
file(WRITE ${OUT} "// Generated from data/draws.csv by cmake/embed_csv.cmake; do not edit.\n#include <string_view>\nnamespace tw {\nstd::string_view EmbeddedDrawsCsv() {\n  static constexpr char text[] =\n${chunks}    ;\n  return std::string_view(text, sizeof(text) - 1);\n}\n}  // namespace tw\n")
