# Makes the site: index.html with the table's rows and the page's module
# written into it (a page opened from a file:// address may load neither a
# module script nor a .wasm file of its own), and the stylesheet beside it. Nothing else is left in
# the folder but the licence and the version.
#   cmake -DMODULE=first-easter-module.wasm -DSOURCE=web -DSITE=out \
#         -DLICENSE=LICENSE -DVERSION=1.0.0 -P site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})

# The module's bytes in base64, four characters for every three bytes (CMake
# reads a file's bytes only as hexadecimal, two characters a byte).
file(READ ${MODULE} module_hex HEX)
string(LENGTH "${module_hex}" hex_length)
set(digits
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
# The hexadecimal padded with zero bytes to whole groups of three, whose
# characters past the module's end become '=' below.
math(EXPR padding "(3 - ${hex_length} / 2 % 3) % 3")
string(REPEAT "00" ${padding} zeros)
string(APPEND module_hex "${zeros}")
# Each group of three bytes, six hexadecimal digits, as 0x followed by them,
# a list that math() reads one item at a time.
string(REGEX REPLACE "([0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f][0-9a-f])"
       "0x\\1;" groups "${module_hex}")
set(module_base64 "")
foreach(group IN LISTS groups)
  if(group STREQUAL "")
    continue()
  endif()
  math(EXPR a "(${group} >> 18) & 63")
  math(EXPR b "(${group} >> 12) & 63")
  math(EXPR c "(${group} >> 6) & 63")
  math(EXPR d "${group} & 63")
  string(SUBSTRING "${digits}" ${a} 1 ca)
  string(SUBSTRING "${digits}" ${b} 1 cb)
  string(SUBSTRING "${digits}" ${c} 1 cc)
  string(SUBSTRING "${digits}" ${d} 1 cd)
  string(APPEND module_base64 "${ca}${cb}${cc}${cd}")
endforeach()
if(padding GREATER 0)
  string(LENGTH "${module_base64}" length)
  math(EXPR kept "${length} - ${padding}")
  string(SUBSTRING "${module_base64}" 0 ${kept} module_base64)
  string(REPEAT "=" ${padding} equals)
  string(APPEND module_base64 "${equals}")
endif()

file(READ ${SOURCE}/app.js script)
string(REPLACE "@FIRST_EASTER_MODULE_BASE64@" "${module_base64}" script
       "${script}")
file(READ ${SOURCE}/index.html page)
# The table's rows, written with the page rather than made by its script: a
# header cell for the day, then a cell for each month, which the script
# fills.
string(REPEAT "<td></td>" 12 month_cells)
set(rows "")
foreach(day RANGE 1 31)
  string(APPEND rows "<tr><th scope=\"row\">${day}</th>${month_cells}</tr>\n")
endforeach()
set(days_tag "<tbody id=\"days\"></tbody>")
string(FIND "${page}" "${days_tag}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "index.html has no ${days_tag}")
endif()
string(REPLACE "${days_tag}" "<tbody id=\"days\">\n${rows}</tbody>" page
       "${page}")
set(module_tag "<script type=\"module\" src=\"app.js\"></script>")
string(FIND "${page}" "${module_tag}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "index.html has no ${module_tag}")
endif()
string(REPLACE "${module_tag}" "<script type=\"module\">\n${script}</script>"
       page "${page}")
file(WRITE ${SITE}/index.html "${page}")
file(COPY ${SOURCE}/style.css DESTINATION ${SITE})

# The licence and the version travel with the site.
file(COPY ${LICENSE} DESTINATION ${SITE})
file(WRITE ${SITE}/VERSION "first-easter ${VERSION}\n")
