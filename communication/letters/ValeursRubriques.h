#pragma once
// The text each merge field stands for, read from the records the caller made current (pupil,
// guardian, teacher, staff member, supervisor), the merge context and the base's parameters.
// Values are plain text: the letter inserts them as typed, never as markup.
#include <QString>

#include <cstdint>

#include "communication/letters/ContexteFusion.h"

namespace tvl {

// The template being merged, set by the mail-merge launch and the letter preview; 0: none.
extern uint32_t LettreTypeEnCours;
// The numbered letters a preview has shown since it opened: the number it shows goes on from the
// base's counter, which a preview never writes (another station may be numbering meanwhile). 0
// outside a preview.
extern int32_t NumerosApercus;
// The number a launch drew for the letter it merges (the counter already raised); 0: none, the
// number shown is the counter's next.
extern int32_t NumeroCourrierTire;

QString ValeurRubriqueEleve(int numero, const TContexteFusion& contexte);
QString ValeurRubriqueProfesseur(int numero);
QString ValeurRubriqueResponsable(int numero);
QString ValeurRubriqueMaitreDeStage(int numero, int32_t eleve);
QString ValeurRubriquePersonnel(int numero);
QString ValeurRubriqueIPR(int numero);

} // namespace tvl
