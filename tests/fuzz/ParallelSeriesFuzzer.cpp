// User actions against the window of this structure; see WindowFuzzHarness.h.
#include "WindowFuzzHarness.h"
#include "parallel_series/TForm5.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    WindowFuzzHarness::Initialize(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    WindowFuzzHarness::Run("parallel_series", [] { return new TForm5(); }, data, size);
    return 0;
}
