# The warnings every target of ours is built with; COUNT_ALONG_WERROR makes them errors
# (scripts/test.sh and so CI turn it on). Libraries from outside are included as system
# headers, so only our own code is held to these.
option(COUNT_ALONG_WERROR "Treat compiler warnings as errors" OFF)

function(count_along_target target)
  target_compile_features(${target} PUBLIC cxx_std_17)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wold-style-cast -Wnull-dereference
    $<$<BOOL:${COUNT_ALONG_WERROR}>:-Werror>)
endfunction()
