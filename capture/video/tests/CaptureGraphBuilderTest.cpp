// The recorder's capture graph builder: the AVI pair it makes where the platform cannot,
// the MPEG-2 writer and demultiplexer it asks for (neither is registered under Wine;
// fakes stand in for them where a route is followed), the fixed format blocks of the
// demultiplexer's outputs, and the size a DV preview takes from its built graph.
#include "framework/ComPtr.h"
#include "capture/video/DvPreviewSize.h"
#include "capture/video/ISampleCaptureGraphBuilder.h"
#include "capture/video/Mpeg2Blocks.h"
#include "capture/video/tests/Mpeg2RouteFakes.h"
#include "capture/video/tests/RecorderTestSupport.h"
#include "common/DirectShowUtilities.h"
#include "framework/Handles.h"
#include "testing/TestFolder.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <ks.h>
#include <ksmedia.h>
#include <uuids.h>

namespace
{
// Copies sizeof(T) bytes starting at offset into a value-initialised T with memcpy, so a field can
// be read at any byte offset whatever its alignment; the caller must keep offset + sizeof(T)
// within the block.
template <class T> T At(const std::vector<BYTE>& block, size_t offset)
{
    T value{};
    std::memcpy(&value, block.data() + offset, sizeof(T));
    return value;
}

// Collects the name of each filter the graph enumerates, in enumeration order; an enumeration that
// cannot be opened gives an empty list rather than a failure.
std::vector<std::wstring> FilterNames(IGraphBuilder* graph)
{
    std::vector<std::wstring> names;
    IEnumFilters* filters = nullptr;
    IBaseFilter* filter = nullptr;
    if (FAILED(graph->EnumFilters(&filters)))
        return names;
    // Next returns S_OK only when it fetched one filter, so S_FALSE at the end of the list stops
    // the loop.
    while (filters->Next(1, &filter, nullptr) == S_OK)
    {
        FILTER_INFO info{};
        filter->QueryFilterInfo(&info);
        // QueryFilterInfo hands back an added reference to the graph in pGraph; releasing it keeps
        // the graph's count balanced so that the fixture's single Release in TearDown can free it.
        if (info.pGraph)
            info.pGraph->Release();
        names.push_back(info.achName);
        // Each filter fetched by Next carries its own reference, dropped once its name is copied.
        filter->Release();
    }
    filters->Release();
    return names;
}
} // namespace

// Gives each test a fresh COM apartment, an empty filter graph, a builder bound to that graph, and
// a folder whose paths the tests use as output file names.
class CaptureGraphBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The apartment has to be initialised before any CoCreateInstance, so a failure here stops
        // the test before the graph is made.
        ASSERT_HRESULT_SUCCEEDED(m_apartment.Result());
        ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_FilterGraph, nullptr, CLSCTX_INPROC_SERVER, IID_IGraphBuilder,
                                                  reinterpret_cast<void**>(&m_graph)));
        m_builder = std::make_unique<ISampleCaptureGraphBuilder>();
        // The builder adds every filter of its routes to this graph, so it is bound here before
        // any test calls it.
        ASSERT_HRESULT_SUCCEEDED(m_builder->SetFiltergraph(m_graph));
    }
    void TearDown() override
    {
        // The builder is destroyed before the fixture drops its own reference to the graph; the
        // apartment member is destroyed after TearDown, once both are gone.
        m_builder.reset();
        m_graph->Release();
    }

    CComApartment m_apartment;
    TestFolder m_folder;
    // Raw pointer holding the one reference from CoCreateInstance, released in TearDown.
    IGraphBuilder* m_graph = nullptr;
    std::unique_ptr<ISampleCaptureGraphBuilder> m_builder;
};

TEST_F(CaptureGraphBuilderTest, AnAviFileGetsTheMultiplexerAndAWriterNamedByTheFile)
{
    const CString file = m_folder / L"take.avi";
    IBaseFilter* mux = nullptr;
    IFileSinkFilter* sink = nullptr;
    // Without somewhere to put the multiplexer the call is refused with E_INVALIDARG; the next
    // call, given that place, is the one that builds the pair.
    EXPECT_EQ(E_INVALIDARG, m_builder->SetOutputFileName(&MEDIASUBTYPE_Avi, file, nullptr, &sink));
    ASSERT_HRESULT_SUCCEEDED(m_builder->SetOutputFileName(&MEDIASUBTYPE_Avi, file, &mux, &sink));
    ASSERT_TRUE(mux && sink);
    IConfigAviMux* config = nullptr;
    // The multiplexer handed out has to answer IConfigAviMux for the recorder to configure it.
    EXPECT_HRESULT_SUCCEEDED(mux->QueryInterface(IID_IConfigAviMux, reinterpret_cast<void**>(&config)));
    const std::vector<std::wstring> names = FilterNames(m_graph);
    // Exactly two filters, the multiplexer and the writer, with the writer named by the full file
    // path.
    EXPECT_EQ(2u, names.size());
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), L"AVI Mux"));
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), std::wstring(file.GetString())));
    if (config)
        config->Release();
    mux->Release();
    sink->Release();
}

TEST_F(CaptureGraphBuilderTest, TheMpeg2RoutesAskForFiltersThePlatformLacks)
{
    IBaseFilter* mux = nullptr;
    IFileSinkFilter* sink = nullptr;
    // The "Dump" writer and the demultiplexer are not registered: each call fails with
    // the class's failure and leaves nothing in the graph.
    EXPECT_EQ(REGDB_E_CLASSNOTREG,
              m_builder->SetOutputFileName(&MEDIASUBTYPE_Mpeg2Output, m_folder / L"take.mpg", &mux, &sink));
    IBaseFilter* camera = nullptr;
    ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_TestCamera, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                              reinterpret_cast<void**>(&camera)));
    m_graph->AddFilter(camera, L"camera");
    // A preview of the stream type goes the MPEG-2 route, which needs the unregistered
    // demultiplexer, so it fails the same way the writer did.
    EXPECT_EQ(REGDB_E_CLASSNOTREG, m_builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Stream, camera, nullptr,
                                                          nullptr));
    // A null category with a null source is refused with E_INVALIDARG.
    EXPECT_EQ(E_INVALIDARG, m_builder->RenderStream(nullptr, &MEDIATYPE_Stream, nullptr, nullptr, nullptr));
    // Only the camera is left, so none of the three failed calls kept a filter in the graph.
    EXPECT_EQ(1u, FilterNames(m_graph).size());
    camera->Release();
}

namespace
{
// A stream config whose format is a DV stream's: an interleaved type with a DVINFO block.
class DvStreamConfig : public IAMStreamConfig
{
public:
    // Answers IUnknown and IAMStreamConfig with the same pointer and sets the out pointer to null
    // for any other interface.
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override
    {
        *object = id == IID_IUnknown || id == IID_IAMStreamConfig ? static_cast<IAMStreamConfig*>(this) : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    // Lives on the test's stack.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    // Fixed counts that never reach zero, so nothing is ever deleted; the object is freed with the
    // stack frame that holds it.
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE SetFormat(AM_MEDIA_TYPE*) override { return E_NOTIMPL; }
    // Both the type and its format block come from CoTaskMemAlloc, so the caller can free the
    // result like any media type; the zeroed DVINFO holds no picture size.
    HRESULT STDMETHODCALLTYPE GetFormat(AM_MEDIA_TYPE** type) override
    {
        *type = static_cast<AM_MEDIA_TYPE*>(CoTaskMemAlloc(sizeof(AM_MEDIA_TYPE)));
        **type = AM_MEDIA_TYPE{};
        (*type)->majortype = MEDIATYPE_Interleaved;
        (*type)->subtype = MEDIASUBTYPE_dvsd;
        (*type)->formattype = FORMAT_DvInfo;
        (*type)->cbFormat = sizeof(DVINFO);
        (*type)->pbFormat = static_cast<BYTE*>(CoTaskMemAlloc(sizeof(DVINFO)));
        *reinterpret_cast<DVINFO*>((*type)->pbFormat) = DVINFO{};
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetNumberOfCapabilities(int*, int*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetStreamCaps(int, AM_MEDIA_TYPE**, BYTE*) override { return E_NOTIMPL; }
};
} // namespace

// The test camera offers no DV stream (the platform has no DV decoder to preview one), so
// its preview graph gives the renderer and a stand-in config the DV format block.
TEST_F(CaptureGraphBuilderTest, ADvFormatTakesTheRenderersPictureSizeAndOtherFormatsNone)
{
    ComPtr<IBaseFilter> camera;
    ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_TestCamera, nullptr, CLSCTX_INPROC_SERVER, IID_IBaseFilter,
                                              reinterpret_cast<void**>(camera.ReleaseAndGetAddressOf())));
    ASSERT_HRESULT_SUCCEEDED(m_graph->AddFilter(camera.Get(), L"camera"));
    // Building the preview puts a video renderer in the graph, which is the renderer whose size
    // the DV case has to report.
    ASSERT_HRESULT_SUCCEEDED(
        m_builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Video, camera.Get(), nullptr, nullptr));
    ComPtr<IBasicVideo> video;
    ComPtr<IAMStreamConfig> cameraConfig;
    ASSERT_HRESULT_SUCCEEDED(
        m_graph->QueryInterface(IID_IBasicVideo, reinterpret_cast<void**>(video.ReleaseAndGetAddressOf())));
    // The camera's capture config gives a VideoInfo format, used below as the case DvPreviewSize
    // turns down.
    ASSERT_HRESULT_SUCCEEDED(m_builder->FindInterface(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Video, camera.Get(),
                                                      IID_IAMStreamConfig,
                                                      reinterpret_cast<void**>(cameraConfig.ReleaseAndGetAddressOf())));
    long pictureWidth = 0, pictureHeight = 0;
    ASSERT_HRESULT_SUCCEEDED(video->GetVideoSize(&pictureWidth, &pictureHeight));
    // A positive width shows the renderer already has a picture size to compare against.
    ASSERT_GT(pictureWidth, 0);

    DvStreamConfig dv;
    // -1 marks that nothing was written, so each check can tell whether DvPreviewSize set the
    // values.
    int width = -1, height = -1;
    // The DV block has no size of its own, so the width and height come from the renderer.
    EXPECT_TRUE(DvPreviewSize(&dv, video.Get(), width, height));
    EXPECT_EQ(pictureWidth, width);
    EXPECT_EQ(pictureHeight, height);

    // Reset so the three failing calls below start from the same -1 values.
    width = height = -1;
    EXPECT_FALSE(DvPreviewSize(cameraConfig.Get(), video.Get(), width, height)) << "A VideoInfo block has its size.";
    EXPECT_FALSE(DvPreviewSize(&dv, nullptr, width, height)) << "No renderer.";
    EXPECT_FALSE(DvPreviewSize(nullptr, video.Get(), width, height)) << "No stream config.";
    // After all three failures the width is still -1: a false result leaves the outputs as they
    // were.
    EXPECT_EQ(-1, width) << "Without a size the values stay.";
}

TEST(Mpeg2Blocks, AreTheFixedVideoAndAudioFormats)
{
    // Fixed-size block; each field below is read with At at a fixed byte offset, so a change in
    // the block's layout shows up here.
    const std::vector<BYTE> video = Mpeg2VideoBlock();
    ASSERT_EQ(218u, video.size());
    EXPECT_EQ(720, At<LONG>(video, 8));
    EXPECT_EQ(480, At<LONG>(video, 12));
    EXPECT_EQ(4000000u, At<DWORD>(video, 32));
    EXPECT_EQ(333667, At<LONGLONG>(video, 40));
    EXPECT_EQ(4u, At<DWORD>(video, 56));
    EXPECT_EQ(3u, At<DWORD>(video, 60));
    EXPECT_EQ(40u, At<DWORD>(video, 72));
    EXPECT_EQ(720, At<LONG>(video, 76));
    EXPECT_EQ(53031, At<LONG>(video, 100));
    EXPECT_EQ(455832u, At<DWORD>(video, 112));
    EXPECT_EQ(86u, At<DWORD>(video, 116));
    EXPECT_EQ(2u, At<DWORD>(video, 120));
    EXPECT_EQ(2u, At<DWORD>(video, 124));
    // The eight bytes at offset 132 must match this sequence exactly, and the two checks after it
    // fix bytes near the block's end.
    const BYTE start[] = {0x00, 0x00, 0x01, 0xb3, 0x2d, 0x01, 0xe0, 0x24};
    EXPECT_EQ(0, std::memcmp(video.data() + 132, start, sizeof(start)));
    EXPECT_EQ(0x00, video[217]);
    EXPECT_EQ(0x01, video[215]);

    const std::vector<BYTE> audio = Mpeg2AudioBlock();
    // The 40-byte audio block is compared as a whole, byte for byte.
    const BYTE expected[40] = {0x50, 0,    2,    0,    0x80, 0xbb, 0,    0,    0x00, 0x7d, 0,    0,    0x00, 0x03,
                               0,    0,    22,   0,    2,    0,    0x00, 0xe8, 0x03, 0,    1,    0,    1,    0,
                               1,    0,    0x1c, 0,    0,    0,    0,    0,    0,    0,    0,    0};
    ASSERT_EQ(40u, audio.size());
    EXPECT_EQ(0, std::memcmp(audio.data(), expected, 40));
}

namespace
{
using namespace mpeg2_fakes;

// Copies cbFormat bytes from pbFormat so that two format blocks can be compared with ==; a zero
// cbFormat gives an empty vector.
std::vector<BYTE> FormatBytes(const AM_MEDIA_TYPE& type)
{
    return std::vector<BYTE>(type.pbFormat, type.pbFormat + type.cbFormat);
}

IPin* PeerOf(CKitPin& pin)
{
    // The pin now joined to this one, or null when it is unconnected.
    return pin.ConnectedPin();
}
} // namespace

TEST_F(CaptureGraphBuilderTest, AnMpeg2PreviewRoutesTheProgramStreamThroughTheDemultiplexersTwoOutputs)
{
    // While this object lives, creating the demultiplexer class makes a fake, and made records the
    // instance created.
    FakeClass<Demultiplexer> demultiplexers(CLSID_MPEG2Demultiplexer);
    ASSERT_TRUE(demultiplexers.Registered());
    // The graph takes its own reference in AddFilter; the test's reference is dropped at the end
    // with Release.
    Source* source = new Source(MEDIATYPE_Stream, MEDIASUBTYPE_MPEG2_PROGRAM);
    ASSERT_HRESULT_SUCCEEDED(m_graph->AddFilter(source, L"tuner"));

    // Rendering the outputs is the platform's (it may lack an MPEG-2 decoder); the route
    // up to them is the builder's.
    m_builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Stream, static_cast<IBaseFilter*>(source), nullptr,
                            nullptr);
    Demultiplexer* demultiplexer = demultiplexers.made;
    ASSERT_NE(nullptr, demultiplexer);
    const std::vector<std::wstring> names = FilterNames(m_graph);
    EXPECT_NE(names.end(), std::find(names.begin(), names.end(), L"MPEG2 Demux"));
    // The source's output joins the demultiplexer's input directly, with no filter between them.
    EXPECT_EQ(static_cast<IPin*>(&demultiplexer->Input()), PeerOf(source->Output()));

    ASSERT_EQ(2u, demultiplexer->outputs.size());
    const struct
    {
        const wchar_t* name;
        GUID major, subtype, format;
        std::vector<BYTE> block;
        ULONG streamId;
    } expected[] = {
        {L"MpegVideo", MEDIATYPE_Video, MEDIASUBTYPE_MPEG2_VIDEO, FORMAT_MPEG2Video, Mpeg2VideoBlock(), 0xE0},
        {L"MpegAudio", MEDIATYPE_Audio, MEDIASUBTYPE_MPEG2_AUDIO, FORMAT_WaveFormatEx, Mpeg2AudioBlock(), 0xC0},
    };
    // Both outputs are checked against the table in order: video first, then audio.
    for (size_t i = 0; i < 2; ++i)
    {
        const OfferPin& output = *demultiplexer->outputs[i];
        const AM_MEDIA_TYPE& type = output.Type();
        EXPECT_STREQ(expected[i].name, output.Name());
        EXPECT_TRUE(type.majortype == expected[i].major && type.subtype == expected[i].subtype &&
                    type.formattype == expected[i].format)
            << i;
        EXPECT_TRUE(type.bFixedSizeSamples);
        EXPECT_FALSE(type.bTemporalCompression);
        EXPECT_EQ(0u, type.lSampleSize);
        EXPECT_EQ(expected[i].block, FormatBytes(type)) << "the block byte for byte, " << i;
        // Each output maps exactly one stream id, as an elementary stream, at offset zero and with
        // a zero carry value.
        ASSERT_EQ(1u, output.mapped.size());
        EXPECT_EQ(expected[i].streamId, output.mapped[0].streamId);
        EXPECT_EQ(static_cast<DWORD>(MPEG2_PROGRAM_ELEMENTARY_STREAM), output.mapped[0].contentType);
        EXPECT_EQ(0u, output.mapped[0].offset);
        EXPECT_EQ(0, output.mapped[0].carry);
    }
    // The builder releases the filters it holds for the route before the test drops its own source
    // reference.
    m_builder->ReleaseRouteFilters();
    source->Release();
}

TEST_F(CaptureGraphBuilderTest, AnMpeg2CaptureAfterTheOutputFileGoesStraightToTheDumpWriter)
{
    FakeClass<DumpWriter> writers(CLSID_Mpeg2DumpWriter);
    FakeClass<Demultiplexer> demultiplexers(CLSID_MPEG2Demultiplexer);
    ASSERT_TRUE(writers.Registered() && demultiplexers.Registered());
    const CString file = m_folder / L"take.mpg";
    // A nonzero sentinel, so the test can see that SetOutputFileName leaves the multiplexer
    // out-parameter unwritten on this route.
    IBaseFilter* untouched = reinterpret_cast<IBaseFilter*>(1);
    IFileSinkFilter* sink = nullptr;
    // Exactly S_OK, not merely success: the writer is made and named by the file.
    ASSERT_EQ(S_OK, m_builder->SetOutputFileName(&MEDIASUBTYPE_Mpeg2Output, file, &untouched, &sink));
    DumpWriter* writer = writers.made;
    ASSERT_NE(nullptr, writer);
    EXPECT_EQ(static_cast<IFileSinkFilter*>(writer), sink);
    EXPECT_EQ(reinterpret_cast<IBaseFilter*>(1), untouched) << "no multiplexer is handed out";
    // The writer's file is the one passed in, copied unchanged.
    EXPECT_EQ(std::wstring(file.GetString()), writer->fileName);

    Source* source = new Source(MEDIATYPE_Video, MEDIASUBTYPE_MPEG2_VIDEO);
    ASSERT_HRESULT_SUCCEEDED(m_graph->AddFilter(source, L"encoder card"));
    // With the writer given as the sink, the capture goes straight to it.
    EXPECT_EQ(S_OK, m_builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Stream,
                                            static_cast<IBaseFilter*>(source), nullptr,
                                            static_cast<IBaseFilter*>(writer)));
    EXPECT_EQ(static_cast<IPin*>(&writer->Input()), PeerOf(source->Output()));
    // This route never creates the demultiplexer.
    EXPECT_EQ(nullptr, demultiplexers.made);
    std::vector<std::wstring> names = FilterNames(m_graph);
    std::sort(names.begin(), names.end());
    // Sorted, because enumeration order is not fixed; only the writer and the source are in the
    // graph.
    EXPECT_EQ((std::vector<std::wstring>{L"Dump", L"encoder card"}), names) << "nothing else is rendered";
    sink->Release();
    m_builder->ReleaseRouteFilters();
    source->Release();
}

TEST_F(CaptureGraphBuilderTest, AnMpeg2RouteFromASourceWithoutAnMpeg2OutputLeavesNoDemultiplexer)
{
    FakeClass<Demultiplexer> demultiplexers(CLSID_MPEG2Demultiplexer);
    Source* source = new Source(MEDIATYPE_Video, MEDIASUBTYPE_RGB32);
    ASSERT_HRESULT_SUCCEEDED(m_graph->AddFilter(source, L"camera"));
    // A source with no MPEG-2 output cannot feed the demultiplexer, and the route fails with
    // E_FAIL.
    EXPECT_EQ(E_FAIL, m_builder->RenderStream(&PIN_CATEGORY_PREVIEW, &MEDIATYPE_Stream,
                                              static_cast<IBaseFilter*>(source), nullptr, nullptr));
    // The demultiplexer was created before the route failed.
    EXPECT_NE(nullptr, demultiplexers.made) << "the demultiplexer was taken";
    EXPECT_EQ((std::vector<std::wstring>{L"camera"}), FilterNames(m_graph)) << "and removed again";
    // Its removal also leaves the source's output unconnected.
    EXPECT_EQ(nullptr, PeerOf(source->Output()));
    source->Release();
}

namespace
{
// {5C0D1E2A-7B3F-4E8A-9C61-0A1B2C3D4E5F}
const CLSID kFakeEncoderClass = {0x5c0d1e2a, 0x7b3f, 0x4e8a, {0x9c, 0x61, 0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f}};
// {5C0D1E2B-7B3F-4E8A-9C61-0A1B2C3D4E5F}
const CLSID kFakeAudioEncoderClass = {0x5c0d1e2b, 0x7b3f, 0x4e8a, {0x9c, 0x61, 0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f}};
// {5C0D1E2D-7B3F-4E8A-9C61-0A1B2C3D4E5F}
const CLSID kFakeMediumEncoderClass = {0x5c0d1e2d, 0x7b3f, 0x4e8a, {0x9c, 0x61, 0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f}};
// {5C0D1E2C-7B3F-4E8A-9C61-0A1B2C3D4E5F}
const CLSID kFakeMultiplexerClass = {0x5c0d1e2c, 0x7b3f, 0x4e8a, {0x9c, 0x61, 0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f}};

// The graph's filter of that name, a fake encoder, with a reference; null when none.
Encoder* Named(IGraphBuilder* graph, const wchar_t* name)
{
    IBaseFilter* filter = nullptr;
    // Any result but S_OK, including a name not found, gives null.
    if (FindFilterByName(graph, name, &filter) != S_OK)
        return nullptr;
    // The cast relies on the named filter being a fake Encoder made through the filter kit; the
    // reference from FindFilterByName passes to the caller.
    return static_cast<Encoder*>(static_cast<CKitFilter*>(filter));
}

// Lists a fake class among the devices of a category while the object lives.
class ListedDevice
{
public:
    // Registers the class under the category through IFilterMapper2, with MERIT_DO_NOT_USE and the
    // instance string used as both name and instance key; m_listed turns true only if the
    // registration succeeds.
    ListedDevice(REFCLSID classId, REFCLSID category, const wchar_t* instance)
        : m_classId(classId), m_category(category), m_instance(instance)
    {
        REGFILTER2 filter{};
        filter.dwVersion = 2;
        filter.dwMerit = MERIT_DO_NOT_USE;
        if (SUCCEEDED(CoCreateInstance(CLSID_FilterMapper2, nullptr, CLSCTX_INPROC_SERVER, IID_IFilterMapper2,
                                       reinterpret_cast<void**>(&m_mapper))))
            m_listed = SUCCEEDED(
                m_mapper->RegisterFilter(classId, instance, nullptr, &category, instance, &filter));
    }
    // Unregisters only what was registered, using the same category, instance key and class, then
    // drops the mapper.
    ~ListedDevice()
    {
        if (m_listed)
            m_mapper->UnregisterFilter(&m_category, m_instance, m_classId);
        if (m_mapper)
            m_mapper->Release();
    }
    bool Listed() const { return m_listed; }

private:
    CLSID m_classId;
    CLSID m_category;
    // Not copied: the string has to outlive the object, which the literals in these tests do.
    const wchar_t* m_instance;
    IFilterMapper2* m_mapper = nullptr;
    bool m_listed = false;
};
} // namespace

TEST_F(CaptureGraphBuilderTest, AnMpeg2CaptureFromAPlainVideoSourceGoesThroughAnEncoderDevice)
{
    FakeClass<DumpWriter> writers(CLSID_Mpeg2DumpWriter);
    FakeClass<Encoder> encoders(kFakeEncoderClass);
    // The encoder has to be listed among encoder devices for the builder to try it.
    ListedDevice listed(kFakeEncoderClass, KSCATEGORY_ENCODER, L"Vellumor Fake Encoder");
    ASSERT_TRUE(listed.Listed());
    IBaseFilter* mux = nullptr;
    IFileSinkFilter* sink = nullptr;
    ASSERT_EQ(S_OK, m_builder->SetOutputFileName(&MEDIASUBTYPE_Mpeg2Output, m_folder / L"take.mpg", &mux, &sink));
    DumpWriter* writer = writers.made;
    ASSERT_NE(nullptr, writer);

    Source* source = new Source(MEDIATYPE_Video, MEDIASUBTYPE_RGB32);
    ASSERT_HRESULT_SUCCEEDED(m_graph->AddFilter(source, L"camera"));
    // The RGB32 source cannot feed the writer directly, so the builder puts the listed encoder
    // between them.
    EXPECT_EQ(S_OK, m_builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Stream,
                                            static_cast<IBaseFilter*>(source), nullptr,
                                            static_cast<IBaseFilter*>(writer)));
    Encoder* encoder = encoders.made;
    ASSERT_NE(nullptr, encoder);
    EXPECT_EQ(static_cast<IPin*>(&encoder->Input()), PeerOf(source->Output()));
    // The chain is source to encoder to writer, with each link a direct connection.
    EXPECT_EQ(static_cast<IPin*>(&writer->Input()), PeerOf(encoder->Output()));
    std::vector<std::wstring> names = FilterNames(m_graph);
    std::sort(names.begin(), names.end());
    EXPECT_EQ((std::vector<std::wstring>{L"Dump", L"Encoder", L"camera"}), names);
    sink->Release();
    m_builder->ReleaseRouteFilters();
    source->Release();
}

TEST_F(CaptureGraphBuilderTest, AnEncoderTheWriterRefusesJoinsItThroughAMultiplexerThatAlsoTakesTheSound)
{
    // The writer takes transport streams only, which the multiplexer makes of the video
    // encoder's program stream and the audio encoder's stream.
    FakeClass<DumpWriter> writers(CLSID_Mpeg2DumpWriter, [](REFCLSID classId) {
        return new DumpWriter(classId, MEDIASUBTYPE_MPEG2_TRANSPORT);
    });
    FakeClass<Encoder> videoEncoders(kFakeEncoderClass);
    FakeClass<Encoder> audioEncoders(kFakeAudioEncoderClass, [](REFCLSID classId) {
        return new Encoder(classId, MEDIATYPE_Audio, MEDIASUBTYPE_MPEG2_AUDIO);
    });
    FakeClass<Encoder> multiplexers(kFakeMultiplexerClass, [](REFCLSID classId) {
        // The fake multiplexer's output is a transport stream that the writer accepts.
        return new Encoder(classId, MEDIATYPE_Stream, MEDIASUBTYPE_MPEG2_TRANSPORT, MEDIATYPE_Stream);
    });
    ListedDevice videoListed(kFakeEncoderClass, KSCATEGORY_ENCODER, L"Vellumor Fake Encoder");
    ListedDevice audioListed(kFakeAudioEncoderClass, KSCATEGORY_ENCODER, L"Vellumor Fake Audio Encoder");
    // Listed under the multiplexer category, where the builder looks once the writer refuses an
    // encoder's output.
    ListedDevice multiplexerListed(kFakeMultiplexerClass, CLSID_MediaMultiplexerCategory, L"Vellumor Fake Mux");
    ASSERT_TRUE(videoListed.Listed() && audioListed.Listed() && multiplexerListed.Listed());
    IBaseFilter* mux = nullptr;
    IFileSinkFilter* sink = nullptr;
    ASSERT_EQ(S_OK, m_builder->SetOutputFileName(&MEDIASUBTYPE_Mpeg2Output, m_folder / L"take.mpg", &mux, &sink));

    AudioVideoSource* source = new AudioVideoSource();
    ASSERT_HRESULT_SUCCEEDED(m_graph->AddFilter(source, L"card"));
    EXPECT_EQ(S_OK, m_builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Stream,
                                            static_cast<IBaseFilter*>(source), nullptr,
                                            static_cast<IBaseFilter*>(writers.made)));
    // Every listed encoder was made for each stream; the graph holds the ones taken.
    Encoder* videoEncoder = Named(m_graph, L"Encoder");
    Encoder* audioEncoder = Named(m_graph, L"Audio Encoder");
    Encoder* multiplexer = multiplexers.made;
    ASSERT_TRUE(videoEncoder && audioEncoder && multiplexer);
    EXPECT_EQ(static_cast<IPin*>(&videoEncoder->Input()), PeerOf(source->Video()));
    EXPECT_EQ(static_cast<IPin*>(&multiplexer->Input()), PeerOf(videoEncoder->Output()));
    EXPECT_EQ(static_cast<IPin*>(&writers.made->Input()), PeerOf(multiplexer->Output()));
    EXPECT_EQ(static_cast<IPin*>(&audioEncoder->Input()), PeerOf(source->Audio()));
    // The audio encoder's output joins the multiplexer's second input, so one multiplexer carries
    // both streams.
    EXPECT_EQ(static_cast<IPin*>(multiplexer->SecondInput()), PeerOf(audioEncoder->Output()));
    // Encoders tried and refused are gone again; the multiplexer is unnamed.
    std::vector<std::wstring> names = FilterNames(m_graph);
    std::sort(names.begin(), names.end());
    // After sorting, the first name is skipped and the other four are compared.
    ASSERT_EQ(5u, names.size());
    EXPECT_EQ((std::vector<std::wstring>{L"Audio Encoder", L"Dump", L"Encoder", L"card"}),
              std::vector<std::wstring>(names.begin() + 1, names.end()));
    // These drop the references taken by Named.
    videoEncoder->Release();
    audioEncoder->Release();
    sink->Release();
    m_builder->ReleaseRouteFilters();
    source->Release();
}

TEST_F(CaptureGraphBuilderTest, AVideoPinWithAMediumTakesTheEncoderOfThatMediumOnly)
{
    KSPIN_MEDIUM medium{};
    // {5C0D1E2E-7B3F-4E8A-9C61-0A1B2C3D4E5F}
    medium.Set = {0x5c0d1e2e, 0x7b3f, 0x4e8a, {0x9c, 0x61, 0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f}};
    // The medium's set and id together identify it; the encoder taken has to carry the same set.
    medium.Id = 7;
    FakeClass<DumpWriter> writers(CLSID_Mpeg2DumpWriter);
    FakeClass<Encoder> plainEncoders(kFakeEncoderClass);
    // The only difference from the plain encoder is that its input pin carries the source's
    // medium.
    FakeClass<Encoder> mediumEncoders(kFakeMediumEncoderClass, [&medium](REFCLSID classId) {
        auto encoder = new Encoder(classId);
        encoder->Input().medium = medium;
        return encoder;
    });
    // The plain encoder is listed first and would take the stream.
    ListedDevice plainListed(kFakeEncoderClass, KSCATEGORY_ENCODER, L"Vellumor Fake Encoder");
    ListedDevice mediumListed(kFakeMediumEncoderClass, KSCATEGORY_ENCODER, L"Vellumor Fake Medium Encoder");
    ASSERT_TRUE(plainListed.Listed() && mediumListed.Listed());
    IBaseFilter* mux = nullptr;
    IFileSinkFilter* sink = nullptr;
    ASSERT_EQ(S_OK, m_builder->SetOutputFileName(&MEDIASUBTYPE_Mpeg2Output, m_folder / L"take.mpg", &mux, &sink));

    Source* source = new Source(MEDIATYPE_Video, MEDIASUBTYPE_RGB32);
    // The source's output gets the same medium, which keeps the plain encoder from taking the
    // stream.
    source->Output().medium = medium;
    ASSERT_HRESULT_SUCCEEDED(m_graph->AddFilter(source, L"card"));
    EXPECT_EQ(S_OK, m_builder->RenderStream(&PIN_CATEGORY_CAPTURE, &MEDIATYPE_Stream,
                                            static_cast<IBaseFilter*>(source), nullptr,
                                            static_cast<IBaseFilter*>(writers.made)));
    // Both fakes make a filter named "Encoder", so the medium check that follows tells which of
    // them was taken.
    Encoder* encoder = Named(m_graph, L"Encoder");
    ASSERT_NE(nullptr, encoder);
    EXPECT_TRUE(IsEqualGUID(medium.Set, encoder->Input().medium.Set)) << "the encoder of the pin's medium";
    EXPECT_EQ(static_cast<IPin*>(&encoder->Input()), PeerOf(source->Output()));
    // Drops the reference taken by Named.
    encoder->Release();
    sink->Release();
    m_builder->ReleaseRouteFilters();
    source->Release();
}
