/*
 * Declares callbacks as separate globals, through std::function, an alias, a raw pointer and a
 * typedef, beside a plain counter.
 */
#pragma once
#include <functional>
using TRappel = std::function<void()>;
typedef bool (*TDemande)(int& valeur);
extern std::function<void(int etape)> EtapeSauvegarde;
extern TRappel ActualiserTout;
extern bool (*DemanderDate)(double& date);
extern TDemande DemanderNombre;
extern int CompteurGlobal;
extern std::function<int()> HorlogeEssais;
