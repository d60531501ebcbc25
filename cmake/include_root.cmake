# varnolt_include_root(<target> <folder>)
# Gives <target>, and whatever links it, an include root that holds <folder>
# and nothing else of the source tree, so "<folder>/x.h" resolves while the
# core's internal headers stay out of reach. The root holds a link to the
# folder, so that diagnostics name the real files.
function(varnolt_include_root target folder)
  set(root ${PROJECT_BINARY_DIR}/include_roots/${folder})
  file(MAKE_DIRECTORY ${root})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()
