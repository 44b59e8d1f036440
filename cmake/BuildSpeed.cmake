# How the build is kept quick on a newcomer's machine.

# Unity builds: the sources of a library or a core test program are compiled a few at a time
# as one file, so the headers they share are parsed once per batch. Files that define a helper
# under the same name as another file of their target (in an anonymous namespace) are compiled
# on their own. Turn off with -DVANTREL_UNITY=OFF to check that every file stands alone.
option(VANTREL_UNITY "Compile the libraries and core tests a few files at a time" ON)
# Files that define a helper under the name of another file's helper:
set(VANTREL_UNITY_ALONE
    src/editors/keyways_pinholes/HubSetEditor.cpp
    src/editors/keyways_pinholes/frmPinholeEd.cpp
    src/editors/keyways_pinholes/frmRemoveSets.cpp
    src/editors/slots/frmRemoveSlots.cpp
    src/editors/slots/frmSlotEd.cpp
    src/editors/slots/frmSlotEd_Entries.cpp
    src/editors/tooth/frmToothEd.cpp
    src/editors/tooth/frmToothEd_Entry.cpp
    src/features/FeatureLimits.cpp
    src/geometry/OutlineRuns.cpp
    src/geometry/ToothDesign.cpp
    src/input/InputBoreTab.cpp
    src/input/InputGeneralTab.cpp
    src/input/InputKeywayTab.cpp
    src/input/InputPinholeTab.cpp
    src/input/InputPowerTab.cpp
    src/input/InputSlotTab.cpp
    src/input/InputToothTab.cpp
    src/power/Species.cpp
    src/prompts/PromptRoutines.cpp
    src/prompts/StepByStep.cpp
    src/prompts/frmCDialog.cpp
    src/resources/FieldPicturesHoles.cpp
    tests/document/EntryRules_test.cpp
    tests/features/ReportedSawsExport_test.cpp
    tests/geometry/Extents_test.cpp
    tests/geometry/GulletDesign_test.cpp
    tests/geometry/TeethEntities_test.cpp
    tests/geometry/ToothReplication_test.cpp)
# The readers the sanitizer build compiles again beside the core library: a batch holding one
# of them would bring a second copy into that program.
list(APPEND VANTREL_UNITY_ALONE ${VANTREL_SANITIZED_READERS})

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
