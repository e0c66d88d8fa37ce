# Joins catalogue sources into one: the first whole, the items of the others
# after it (their "@" lines, which the first already holds, left out).
#   cmake -DOUT=joined.txt "-DPARTS=a.txt;b.txt" -P JoinCatalogues.cmake
set(text "")
set(first TRUE)
foreach(part IN LISTS PARTS)
  file(READ ${part} body)
  if(NOT first)
    string(REGEX REPLACE "(^|\n)@[^\n]*" "\\1" body "${body}")
    string(APPEND text "\n")
  endif()
  string(APPEND text "${body}")
  set(first FALSE)
endforeach()
file(WRITE ${OUT} "${text}")
