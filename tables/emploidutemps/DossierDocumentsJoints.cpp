#include "tables/emploidutemps/DossierDocumentsJoints.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <memory>

#include "foundation/EmpreinteMD5.h"
#include "foundation/Trace.h"
#include "platform/windows/CodePages.h"
#include "platform/windows/Folders.h"
#include "platform/windows/SettingsStore.h"
#include "recordstore/NetQa.h"

namespace tvl {

namespace {

std::unique_ptr<TTraceSimple> TraceDocsJoints_;

// A Linux file name holds at most 255 bytes of UTF-8; a 1252 character takes up to 3 of them.
constexpr int kOctetsNomFichier = 255;
constexpr size_t kCaracteresExtension = 32;
constexpr int kOctetsMarque = 9; // "~" and eight digits

bool EstCaractereInterdit(unsigned char c) {
    if (c < 0x20 || c == 0x7F) return true;
    switch (c) {
    case '/': case '\\': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
        return true;
    default:
        return false;
    }
}

// A dot that starts the name or follows another dot becomes "_": no ".", "..", nor a hidden name.
std::string Nettoyer(const std::string& texte) {
    std::string s;
    s.reserve(texte.size());
    for (const char ch : texte) {
        const auto c = static_cast<unsigned char>(ch);
        if (EstCaractereInterdit(c) || (c == '.' && (s.empty() || s.back() == '.'))) s += '_';
        else s += ch;
    }
    return s;
}

int OctetsUtf8(const std::string& s1252) { return int(win::ToQString(s1252).toUtf8().size()); }

// The longest head of the text whose UTF-8 form fits in the bytes given.
std::string Couper(const std::string& s, int octets) {
    std::string r = s;
    while (!r.empty() && OctetsUtf8(r) > octets) r.pop_back();
    return r;
}

std::string ExtensionDe(const std::string& adresse) {
    const size_t barre = adresse.find_last_of("/\\");
    const std::string nom = barre == std::string::npos ? adresse : adresse.substr(barre + 1);
    const size_t point = nom.rfind('.');
    if (point == std::string::npos || point == 0 || point + 1 == nom.size()) return {};
    // the extension cleaned like a label, after its own dot
    return "." + Nettoyer(nom.substr(point + 1, kCaracteresExtension));
}

} // namespace

std::string DossierDocumentsJointsDeBase(const std::string& cheminBase) {
    if (cheminBase.empty()) return {};
    const QFileInfo base(win::ToQString(cheminBase));
    return win::FromQString(base.absolutePath()) + "/" + win::FromQString(base.completeBaseName()) + ".DocJoint/";
}

std::string RepertoireDocumentsJointsDeBase(const std::string& cheminBase, uint32_t identProfesseur) {
    const std::string dossier = DossierDocumentsJointsDeBase(cheminBase);
    return dossier.empty() ? std::string() : dossier + std::to_string(identProfesseur) + "/";
}

std::string RepertoireDocumentsJointsBaseCourante(uint32_t identProfesseur) {
    return RepertoireDocumentsJointsDeBase(CheminBase, identProfesseur);
}

std::string NomFichierPourLibelle(const std::string& libelle, const std::string& adresse) {
    std::string extension = ExtensionDe(adresse);
    const int place = kOctetsNomFichier - OctetsUtf8(extension);
    std::string nom = Couper(Nettoyer(libelle), place);
    // a last dot would meet the extension's
    if (!nom.empty() && nom.back() == '.') nom.back() = '_';
    // Without an extension, a label holding a dot would read as another label with one
    // ("Rapport.pdf" from a file without extension, "Rapport" from a .pdf): it is marked too.
    if (nom != libelle || nom.empty() || (extension.empty() && nom.find('.') != std::string::npos)) {
        nom = Couper(nom, place - kOctetsMarque);
        nom += "~" + EmpreinteMD5Octets(libelle).substr(0, 8);
    }
    return nom + extension;
}

TTraceSimple* TraceTransfertDocsJoints() { return TraceDocsJoints_.get(); }

std::string CheminTraceTransfertDocsJoints() {
    const QString programme = QCoreApplication::instance() ? QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName()
                                                            : QStringLiteral("Tavelin");
    return win::DataFolder() + "/" + win::FromQString(programme) + ".TransfertDocsJoints.log";
}

void LireNiveauTraceTransfertDocsJoints() {
    if (!TraceDocsJoints_) return;
    win::SettingsStore reglages;
    int32_t niveau = 0;
    if (reglages.OpenKey("Traces", false) && reglages.ValueExists("TransfertDocsJoints")) {
        const std::string texte = reglages.ReadString("TransfertDocsJoints");
        niveau = texte == "true" ? 1 : reglages.ReadInteger("TransfertDocsJoints", 0);
    }
    if (niveau > 0) TTraceSimple::Activer(TraceDocsJoints_.get(), niveau);
    else TTraceSimple::Desactiver(TraceDocsJoints_.get());
}

void TracerTransfertDocsJoints(const std::string& message) {
    TTraceSimple::Tracer(TraceDocsJoints_.get(), message, 1);
}

void IndenterTraceTransfertDocsJoints() { TTraceSimple::Indenter(TraceDocsJoints_.get()); }
void DesindenterTraceTransfertDocsJoints() { TTraceSimple::Desindenter(TraceDocsJoints_.get()); }

void InitialiserDossierDocumentsJoints() {
    TraceDocsJoints_ = std::make_unique<TTraceSimple>("TransfertDocsJoints", CheminTraceTransfertDocsJoints(), true, 0, false);
    LireNiveauTraceTransfertDocsJoints();
}

void FinaliserDossierDocumentsJoints() { TraceDocsJoints_.reset(); }

} // namespace tvl
