#pragma once
// The mail of the report-card run: one connection for the run, one message per copy.
namespace tvl {
void InitialiserCourrielsBulletins();
void FinaliserCourrielsBulletins();
} // namespace tvl
