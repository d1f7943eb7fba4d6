#pragma once
// View of the follow-up page (stub until built).
namespace tvl {
void InitialiserListeSuivisParEleve();
void FinaliserListeSuivisParEleve();
} // namespace tvl
