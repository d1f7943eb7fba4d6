#include "communication/letters/DocumentCourrier.h"

namespace tvl {

bool TTvlCourrier::SauverDansFlux(QIODevice&) { return false; }
bool TTvlCourrier::ChargerDepuisFlux(QIODevice&) { return false; }
void TTvlCourrier::FusionnerEleve(const TContexteFusion&) {}
void TTvlCourrier::FusionnerEleveParPointeur(uint32_t, const TContexteFusion&) {}
void TTvlCourrier::FusionnerProfesseur() {}
void TTvlCourrier::FusionnerResponsable() {}
void TTvlCourrier::FusionnerMaitreDeStage(const TContexteFusion&) {}
void TTvlCourrier::FusionnerPersonnel() {}
void TTvlCourrier::FusionnerInspecteur() {}
void TTvlCourrier::RemplirCourriel(TCourrierHtml&, uint8_t) const {}
bool TTvlCourrier::Imprimer() { return false; }
void TTvlCourrier::TraiterRaccourci(int&) {}
bool TTvlCourrier::ContientNumeroCourrier() const { return false; }
bool TTvlCourrier::EstModifie() const { return enteteModifiee_; }
void TTvlCourrier::Reformater() {}
void TTvlCourrier::DessinerCadreEnveloppe(QPainter&, int, int, bool, int) const {}
void TTvlCourrier::DessinerEnteteEtablissement(QPainter&, int, int, bool, int) const {}

} // namespace tvl
