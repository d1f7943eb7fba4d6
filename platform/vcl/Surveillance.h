#pragma once
// Whether a person watches the windows. Tests, benchmarks and command-line runs have nobody to
// click: there a modal box must not wait, each question takes its default answer and its text goes
// to standard error and the trace instead.
namespace tvl::vcl {

// True when the environment variable TAVELIN_SANS_SURVEILLANCE is set to anything but "0", or,
// when it is not set, when the windows go to no display (the offscreen or minimal platform).
// DefinirSurveillance overrides both until it is called again with its default.
bool SansSurveillance();

enum class Surveillance { SelonEnvironnement, Surveillee, SansSurveillance };
void DefinirSurveillance(Surveillance s);

} // namespace tvl::vcl
