# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack after it has made the Debian package: writes the package's outer ar archive
# anew in GNU ar's deterministic mode. CPack gives the archive's three members the file mode
# its builder's umask left them, so that builders with umask 022 and 002 got packages that
# differ in those bytes alone; in deterministic mode every member is 0644, owned by 0:0, and
# dated 0. The members themselves, and their order, stay as they are.
find_program(AR NAMES ar REQUIRED)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    if(NOT package MATCHES "\\.deb$")
        continue()
    endif()
    set(folder "${package}.members")
    file(REMOVE_RECURSE "${folder}")
    file(MAKE_DIRECTORY "${folder}")
    execute_process(COMMAND "${AR}" x "${package}" WORKING_DIRECTORY "${folder}"
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${AR}" t "${package}" OUTPUT_VARIABLE members
        COMMAND_ERROR_IS_FATAL ANY)
    string(REPLACE "\n" ";" members "${members}")
    list(FILTER members EXCLUDE REGEX "^$")
    file(REMOVE "${package}")
    execute_process(COMMAND "${AR}" rcD "${package}" ${members}
        WORKING_DIRECTORY "${folder}" COMMAND_ERROR_IS_FATAL ANY)
    file(REMOVE_RECURSE "${folder}")
endforeach()
