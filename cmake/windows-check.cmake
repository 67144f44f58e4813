# Toolchain of the Windows compile check (preset "windows-check"): Debian's mingw-w64 cross
# compiler, posix thread model, compiles every source of the Windows build against the headers of
# this machine's Qt, without linking (syntax-only-rules.cmake). The `if(WIN32)` source selection
# and the Q_OS_WIN / _WIN32 branches are what it sees; moc and rcc run here as in a native build.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)

# Windows headers and libraries (sql.h, odbc32, opengl32) come from mingw-w64, never from this
# machine; packages may come from both, since Qt's is this machine's.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
set(Qt6_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake/Qt6
    CACHE PATH "This machine's Qt, whose headers the check compiles against")

# What Qt for Windows gives every program that uses it.
set(CMAKE_CXX_FLAGS_INIT "-DUNICODE -D_UNICODE")

set(CMAKE_USER_MAKE_RULES_OVERRIDE_CXX ${CMAKE_CURRENT_LIST_DIR}/syntax-only-rules.cmake)
