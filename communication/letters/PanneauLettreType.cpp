#include "communication/letters/PanneauLettreType.h"

#include "communication/letters/DocumentCourrier.h"

namespace tvl {

struct TPanneauLettreType::Etat {};

TPanneauLettreType::TPanneauLettreType(QWidget* parent) : QWidget(parent), etat_(std::make_unique<Etat>()) {}
TPanneauLettreType::~TPanneauLettreType() = default;

bool TPanneauLettreType::ChargerLettreType(uint32_t, bool) { return false; }
void TPanneauLettreType::QuitterLettreType(bool) {}
void TPanneauLettreType::SupprimerRubriquesHorsCategorie(uint8_t, uint8_t) {}
void TPanneauLettreType::RestaurerOriginalLettreType() {}
void TPanneauLettreType::LancerLeCorrecteur() {}
void TPanneauLettreType::AppliquerVerificationOrthographe() {}
void TPanneauLettreType::DefinirLectureSeule(bool) {}
bool TPanneauLettreType::EditeurCharge() const { return false; }
uint32_t TPanneauLettreType::LettreChargee() const { return kAucune; }
bool TPanneauLettreType::PleinEcran() const { return false; }
TTvlCourrier* TPanneauLettreType::Courrier() const { return nullptr; }

} // namespace tvl
