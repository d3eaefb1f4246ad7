# Run by CPack after it installs into its staging folder and before it packs:
# every file and folder gets the time SOURCE_DATE_EPOCH (the last commit's),
# so the packages do not depend on when the checkout was made.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  execute_process(COMMAND find ${CPACK_TEMPORARY_INSTALL_DIRECTORY} -exec
                          touch -h -d @$ENV{SOURCE_DATE_EPOCH} {} +
                  COMMAND_ERROR_IS_FATAL ANY)
endif()
