#pragma once

namespace tvl {
// Rappel qui ne fait rien, donné là où une routine est exigée et que rien ne doit se passer.
void ProcedureVide();
} // namespace tvl
