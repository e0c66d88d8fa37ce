# Turns src/activities.tsv into C++: ActivityRows.cpp, the table's lines as
# data, and WindowMakers.cpp, which makes each window class by its interface
# name and checks at compile time that the class says the same name.
function(lumikid_activity_table table out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines ENCODING UTF-8)
  set(rows "")
  set(includes "")
  set(makers "")
  set(checks "")
  set(seen "")
  set(number 0)
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^[ \t]*(#|$)")
      continue()
    endif()
    string(STRIP "${line}" line)
    string(REGEX REPLACE "[ \t]+" ";" columns "${line}")
    list(LENGTH columns count)
    if(NOT count EQUAL 6)
      message(FATAL_ERROR "${table}:${number}: ${count} columns instead of 6")
    endif()
    list(GET columns 0 interface)
    list(GET columns 1 file)
    list(GET columns 2 movie)
    list(GET columns 3 from)
    list(GET columns 4 command)
    list(GET columns 5 tile)
    get_filename_component(class ${file} NAME)
    get_filename_component(folder ${file} DIRECTORY)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${file}.h)
      message(FATAL_ERROR "${table}:${number}: no src/${file}.h")
    endif()
    if(movie STREQUAL "-")
      set(movie "")
    elseif(NOT movie MATCHES "/")
      set(movie "src/${folder}/${movie}")
    endif()
    foreach(column from command tile)
      if(${column} STREQUAL "-")
        set(${column} "")
      endif()
    endforeach()
    string(APPEND rows "        {u\"${interface}\"_s, u\"${class}\"_s, u\"${file}\"_s, u\"${movie}\"_s, u\"${from}\"_s, u\"${command}\"_s, u\"${tile}\"_s},\n")
    if(NOT interface IN_LIST seen)
      list(APPEND seen ${interface})
      string(APPEND includes "#include \"${file}.h\"\n")
      string(APPEND makers "    windows.addMaker(QStringLiteral(\"${interface}\"), maker<${class}>());\n")
      string(APPEND checks "static_assert(std::string_view(${class}::InterfaceName) == \"${interface}\");\n")
    endif()
  endforeach()

  set(warning "// Made from src/activities.tsv by src/ActivityTable.cmake: change the table, not this file.")
  file(CONFIGURE OUTPUT ${out}/ActivityRows.cpp @ONLY CONTENT "${warning}
#include \"Activity.h\"

using namespace Qt::StringLiterals;

const std::vector<Activity> &Activities()
{
    static const std::vector<Activity> table = {
${rows}    };
    return table;
}
")
  file(CONFIGURE OUTPUT ${out}/WindowMakers.cpp @ONLY CONTENT "${warning}
#include \"WindowMakers.h\"

#include \"windows/Windows.h\"

${includes}
#include <string_view>

${checks}
namespace {

template <typename Window>
Windows::Maker maker()
{
    return [](Services &services) { return new Window(services); };
}

} // namespace

void addWindowMakers(Windows &windows)
{
${makers}}
")
endfunction()
