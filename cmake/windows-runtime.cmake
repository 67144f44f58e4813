# The runtime of mingw-w64's C++ compiler, which every Windows program of the build needs beside
# it or on its path: KONTORA_WINDOWS_RUNTIME lists the libraries, KONTORA_WINDOWS_RUNTIME_DIRS the
# folders that hold them.
set(KONTORA_WINDOWS_RUNTIME)
set(KONTORA_WINDOWS_RUNTIME_DIRS)
foreach(library libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${library}
        OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${path}" OR NOT EXISTS "${path}")
        message(FATAL_ERROR "The compiler's runtime ${library} was not found")
    endif()
    get_filename_component(path "${path}" REALPATH)
    get_filename_component(folder "${path}" DIRECTORY)
    list(APPEND KONTORA_WINDOWS_RUNTIME ${path})
    list(APPEND KONTORA_WINDOWS_RUNTIME_DIRS ${folder})
endforeach()
list(REMOVE_DUPLICATES KONTORA_WINDOWS_RUNTIME_DIRS)

# What InstAssist.exe needs beside it on a Windows machine that has neither Qt nor the compiler:
# Qt's libraries, the platform plugin and the native style (looked up below the program's
# folder), and the compiler's runtime.
function(kontora_install_windows_runtime destination)
    install(FILES
        $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Network>
        $<TARGET_FILE:Qt6::Widgets>
        DESTINATION ${destination})
    install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin>
        DESTINATION ${destination}/platforms)
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin>
        DESTINATION ${destination}/styles)
    install(FILES ${KONTORA_WINDOWS_RUNTIME} DESTINATION ${destination})
endfunction()
