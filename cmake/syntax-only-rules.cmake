# Build rules of the Windows compile check: every source is checked with -fsyntax-only, and the
# object files, libraries and programs are empty marks that keep the build incremental. This
# machine's Qt cannot be linked into a Windows program, and the check needs no code. The compiler
# and feature checks (try_compile) keep the real rules.
get_property(in_try_compile GLOBAL PROPERTY IN_TRY_COMPILE)
if(NOT in_try_compile)
    set(CMAKE_CXX_COMPILE_OBJECT
        "<CMAKE_CXX_COMPILER> <DEFINES> <INCLUDES> <FLAGS> -fsyntax-only <SOURCE> && <CMAKE_COMMAND> -E touch <OBJECT>")
    set(CMAKE_CXX_CREATE_STATIC_LIBRARY "<CMAKE_COMMAND> -E touch <TARGET>")
    set(CMAKE_CXX_CREATE_SHARED_LIBRARY "<CMAKE_COMMAND> -E touch <TARGET>")
    set(CMAKE_CXX_CREATE_SHARED_MODULE "<CMAKE_COMMAND> -E touch <TARGET>")
    set(CMAKE_CXX_LINK_EXECUTABLE "<CMAKE_COMMAND> -E touch <TARGET>")
    # Nothing is linked, so the shared libraries of this machine's Qt need no import library.
    set(CMAKE_IMPORT_LIBRARY_SUFFIX "")
endif()
