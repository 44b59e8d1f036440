# How the build is kept quick on a newcomer's machine.

# Unity builds: the sources of a library or a core test program are compiled a few at a time
# as one file, so the headers they share are parsed once per batch. A batch is one translation
# unit: a helper in an anonymous namespace must have a name no other file of its target uses
# (a rule two files share lives once, in a header). Turn off with -DVANTREL_UNITY=OFF to check
# that every file stands alone.
option(VANTREL_UNITY "Compile the libraries and core tests a few files at a time" ON)
# Files compiled on their own: the readers and the tooth rule the sanitizer builds compile again
# beside the core library (a batch holding one of them would bring a second copy into that
# program).
set(VANTREL_UNITY_ALONE ${VANTREL_SANITIZED_READERS} ${VANTREL_SANITIZED_TOOTH})

function(vantrel_unity target)
    if(VANTREL_UNITY)
        set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
        # GCC warns of a test fixture in an anonymous namespace once its file is included in a
        # batch instead of compiled as the main file; the warning says nothing of the code then.
        if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
            target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
        endif()
        get_target_property(_sources ${target} SOURCES)
        get_target_property(_dir ${target} SOURCE_DIR)
        foreach(_file IN LISTS VANTREL_UNITY_ALONE)
            set(_path ${PROJECT_SOURCE_DIR}/${_file})
            foreach(_src IN LISTS _sources)
                get_filename_component(_abs ${_src} ABSOLUTE BASE_DIR ${_dir})
                if(_abs STREQUAL _path)
                    set_source_files_properties(${_src} TARGET_DIRECTORY ${target}
                        PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
                endif()
            endforeach()
        endforeach()
    endif()
endfunction()

# A static library needs no other library built before its own files compile, and the moc step
# of a target waits for no library it links (none of ours generates a header another includes):
# without these the GUI library and its moc step wait for the whole core library, and the start
# of the build runs on a few cores.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)
set(CMAKE_AUTOGEN_ORIGIN_DEPENDS OFF)
