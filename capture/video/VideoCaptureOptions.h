#pragma once
// VideoCaptureOptions: how the video recorder captures, as the record starts them and
// its menus change them. The recorder graph builds its graphs by them; opening devices
// turns off what the devices cannot give (sound beside an interleaved stream or without
// an audio device, closed captions without their pin).
struct VideoCaptureOptions
{
    bool preview = true;         // a live preview is wanted
    bool captureAudio = true;    // the audio device's sound goes into the file
    bool closedCaptions = false; // the closed-caption stream goes into the file
    bool mpeg2 = false;          // an MPEG-2 stream file in place of an AVI file
    int masterStream = 0;        // the AVI multiplexer's master stream: -1 none, 0 video, 1 audio
    double frameRate = 0;        // frames a second; 0 or less sets none
    bool useFrameRate = true;
};
