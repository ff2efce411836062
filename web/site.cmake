# Makes the site: index.html with the page's module written into it (a page
# opened from a file:// address may load neither a module script nor a .wasm
# file of its own), and the stylesheet beside it. Nothing else is left in
# the folder but the licence and the version.
#   cmake -DMODULE=first-easter-module.wasm -DSOURCE=web -DSITE=out \
#         -DLICENSE=LICENSE -DVERSION=1.0.0 -P site.cmake
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(READ ${MODULE} module_hex HEX)
file(READ ${SOURCE}/app.js script)
string(REPLACE "@FIRST_EASTER_MODULE_HEX@" "${module_hex}" script "${script}")
file(READ ${SOURCE}/index.html page)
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
