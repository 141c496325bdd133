# The layers of the product as a graph: each layer names the layers it uses directly, and
# is declared after them. A target reaches, through its links, only targets of its own
# layer and of the layers its layer uses, however far down; an include keeps to the same
# rule. Configuring checks every shipped program and library, every target they reach
# and every include of a layer's folder (cmake/ProductLinks.cmake). Each layer has a
# top-level folder of its own. Siblings keep apart: the tasks manager and the screen saver
# use no capture engine, the job lines no hooks, the job runner no property pages, the
# engine no user interface of the page kit. The dialogs use the pages' layer, as Find names
# the pages' controls by the ids beside the pages' resource scripts; the pages use nothing
# of the dialogs.
# The precompiled header's host, which every target reuses, holds system headers only.
vell_layer(framework                                      TARGETS vell_pch framework)
vell_layer(utilities     USES framework                   TARGETS common filterkit)
vell_layer(settings      USES utilities                   TARGETS Info)
vell_layer(audio         USES utilities                   TARGETS audio_engine VellWavDest)
vell_layer(hooks         USES audio                       TARGETS cuehook_core Cuehook HkVell)
vell_layer(vocabulary    USES settings                    TARGETS capture_vocabulary)
vell_layer(joblines      USES settings                    TARGETS joblines)
vell_layer(pagekit       USES vocabulary audio            TARGETS capture_pagekit)
vell_layer(screensaver   USES utilities                   TARGETS screensaver_core VellScreenSaver)
vell_layer(tasks         USES joblines pagekit            TARGETS taskmngr_core taskmngr_ui VellTaskMngr)
vell_layer(capture       USES vocabulary hooks            TARGETS capture)
vell_layer(pages         USES capture pagekit             TARGETS capture_pages)
vell_layer(training      USES capture                     TARGETS capture_training)
vell_layer(dialogs       USES pages                       TARGETS capture_dialogs)
vell_layer(configuration USES capture                     TARGETS config)
vell_layer(runjobs       USES joblines training           TARGETS runjobs_core VellRunJobs)
vell_layer(app           USES configuration pages dialogs training TARGETS app_core Vellumor)
