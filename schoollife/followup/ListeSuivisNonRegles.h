#pragma once
// View of the follow-up page (stub until built).
namespace tvl {
void InitialiserListeSuivisNonRegles();
void FinaliserListeSuivisNonRegles();
} // namespace tvl
