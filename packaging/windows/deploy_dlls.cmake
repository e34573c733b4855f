# Copies the DLLs the Windows program and its plugins import, and the DLLs
# those import in turn, from the folders given, beside the program, and
# strips them of their debugging data (the MinGW-w64 runtime comes with it,
# ten times its size). Windows's own DLLs, found in none of the folders, are
# left to Windows. Windows matches DLL names in any letter case; so does this.
#
# Run at install time with -D: PROGRAM, MODULES (a list), FOLDERS (a list),
# OBJDUMP, STRIP, DESTINATION.
cmake_minimum_required(VERSION 3.24)

function(imports_of file out)
    execute_process(COMMAND ${OBJDUMP} -p ${file} OUTPUT_VARIABLE dump
                    COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\r\n]+" lines "${dump}")
    set(names "")
    foreach(line IN LISTS lines)
        string(REGEX REPLACE "^DLL Name: " "" name "${line}")
        string(STRIP "${name}" name)
        string(TOLOWER "${name}" name)
        list(APPEND names ${name})
    endforeach()
    set(${out} ${names} PARENT_SCOPE)
endfunction()

# Each folder's DLLs by their lower-case names.
foreach(folder IN LISTS FOLDERS)
    file(GLOB dlls "${folder}/*.dll")
    foreach(dll IN LISTS dlls)
        get_filename_component(name "${dll}" NAME)
        string(TOLOWER "${name}" key)
        if(NOT DEFINED found_${key})
            set(found_${key} "${dll}")
        endif()
    endforeach()
endforeach()

set(queue ${PROGRAM} ${MODULES})
set(copied "")
while(queue)
    list(POP_FRONT queue file)
    imports_of("${file}" names)
    foreach(name IN LISTS names)
        if(DEFINED found_${name} AND NOT name IN_LIST copied)
            list(APPEND copied ${name})
            list(APPEND queue "${found_${name}}")
            file(INSTALL "${found_${name}}" DESTINATION "${DESTINATION}")
            get_filename_component(installed "${found_${name}}" NAME)
            execute_process(COMMAND ${STRIP} --strip-unneeded "${DESTINATION}/${installed}"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()
    endforeach()
endwhile()
