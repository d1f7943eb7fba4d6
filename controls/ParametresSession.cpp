#include "controls/ParametresSession.h"

#include <charconv>
#include <cstdio>

#include "controls/Traduction.h"
#include "foundation/Trace.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "platform/windows/SettingsStore.h"

namespace tvl {

void AvertirReglages(const std::string& texte) {
    TraceurParDefaut()->TracerLigne(texte);
    std::fprintf(stderr, "Tavelin : %s\n", win::ToQString(texte).toUtf8().constData());
}

TRegistre::TRegistre(const std::string& cleRacine) : cle_(cleRacine), reglages_(std::make_unique<win::SettingsStore>()) {
    reglages_->OpenKey(cle_, true);
}

TRegistre::~TRegistre() = default;

bool TRegistre::ValeurExiste(const std::string& nom) const { return reglages_->ValueExists(nom); }

int32_t TRegistre::LireEntier(const std::string& nom, int32_t defaut) const {
    if (!reglages_->ValueExists(nom)) return defaut;
    const std::string texte = reglages_->ReadString(nom);
    int32_t v = 0;
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
    if (erreur != std::errc() || fin != texte.data() + texte.size()) {
        AvertirReglages(TraduireCle("CoquilleReglageMalForme") + " " + cle_ + "\\" + nom);
        return defaut;
    }
    return v;
}

void TRegistre::EcrireEntier(const std::string& nom, int32_t valeur) { reglages_->WriteInteger(nom, valeur); }

bool TRegistre::LireBooleen(const std::string& nom, bool defaut) const {
    if (!reglages_->ValueExists(nom)) return defaut;
    const std::string t = reglages_->ReadString(nom);
    if (t == "true" || t == "1") return true;
    if (t == "false" || t == "0") return false;
    AvertirReglages(TraduireCle("CoquilleReglageMalForme") + " " + cle_ + "\\" + nom);
    return defaut;
}

void TRegistre::EcrireBooleen(const std::string& nom, bool valeur) { reglages_->WriteBool(nom, valeur); }

std::string TRegistre::LireTexte(const std::string& nom, const std::string& defaut) const {
    return reglages_->ReadString(nom, defaut);
}

void TRegistre::EcrireTexte(const std::string& nom, const std::string& valeur) { reglages_->WriteString(nom, valeur); }

bool TRegistre::Enregistrer() { return reglages_->Flush(); }

void LireParametreSession(const std::string& nom, std::string& valeur) {
    TRegistre r(kCleSession);
    valeur = r.LireTexte(nom);
}

std::string LireParametreSession(const std::string& nom) {
    std::string v;
    LireParametreSession(nom, v);
    return v;
}

void EcrireParametreSession(const std::string& nom, const std::string& valeur) {
    TRegistre r(kCleSession);
    r.EcrireTexte(nom, valeur);
    if (!r.Enregistrer()) AvertirReglages(TraduireCle("CoquilleReglagesNonEnregistres"));
}

void ObtenirRepertoireExecutable(std::string& dossier) { dossier = ObtenirRepertoireExecutable(); }

std::string ObtenirRepertoireExecutable() {
    static const std::string dossier = [] {
        std::string d = win::ProgramFolder();
        if (d.empty() || d.back() != '/') d += '/';
        return d;
    }();
    return dossier;
}

bool VerifierFichierReglages(std::string& texte) {
    win::SettingsStore reglages;
    if (reglages.Readable()) return true;
    texte = TraduireCle("CoquilleReglagesIllisibles") + "\n" + reglages.Path();
    return false;
}

} // namespace tvl
