# The layers of the product, lowest first. A target reaches, through its links, only
# targets of its own layer and of the layers below it; configuring checks every shipped
# program and library and every target they reach (cmake/ProductLinks.cmake). The tasks
# manager and the screen saver lie below the capture engine, which neither may reach.
# The precompiled header's host, which every target reuses, holds system headers only.
vell_layer(framework      vell_pch framework)
vell_layer(utilities      common filterkit)
vell_layer(settings       Info)
vell_layer(audio          audio_engine VellWavDest)
vell_layer(hooks          cuehook_core Cuehook HkVell)
vell_layer(joblines       joblines)
vell_layer(pagekit        capture_pagekit)
vell_layer(screensaver    screensaver_core VellScreenSaver)
vell_layer(tasks          taskmngr_core taskmngr_ui VellTaskMngr)
vell_layer(capture        capture)
vell_layer(capture_ui     capture_dialogs capture_training)
vell_layer(configuration  config)
vell_layer(runjobs        runjobs_core VellRunJobs)
vell_layer(app            app_core Vellumor)
