/*
 * Shows a Qt file-open dialog driven by settings in the style of the Windows one: a filter string
 * cut by bars and a filter index counted from 1. Executer turns the filter into Qt name filters,
 * runs the dialog, then writes the choice back into the same object. Since that object is shared
 * and kept until FinaliserDialogueOuvertureBase, the folder, file name and filter chosen become
 * the starting point of the next opening.
 */
#include "controls/DialogueOuvertureBase.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"

namespace tvl {

bool DialogueFichierOuvert = false;

namespace {

std::unique_ptr<TDialogueOuvertureBase> dialogue;

// Empty parts are kept, which keeps descriptions and patterns paired: "a||b" gives "a", "" and
// "b". An empty text gives one empty part.
std::vector<std::string> Decouper(const std::string& texte, char separateur) {
    std::vector<std::string> parties;
    size_t debut = 0;
    while (true) {
        const size_t fin = texte.find(separateur, debut);
        parties.push_back(texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
        if (fin == std::string::npos) return parties;
        debut = fin + 1;
    }
}

std::string RognerDialogueOuvertureBase(const std::string& s) {
    const size_t debut = s.find_first_not_of(' ');
    if (debut == std::string::npos) return {};
    return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

std::string Casse(std::string s, int (*changer)(int)) {
    // The cast to unsigned char is required: the C case functions are undefined for negative
    // values, which accented characters can have.
    for (char& c : s) c = static_cast<char>(changer(static_cast<unsigned char>(c)));
    return s;
}

} // namespace

// Reads description and pattern pairs; a last description without patterns is dropped. Each
// pattern is added as written, in capitals and in small letters, without duplicates, so that files
// match where names are case-sensitive: "Bases|*.Mdb" becomes "Bases (*.Mdb *.MDB *.mdb)".
std::vector<std::string> FiltresDialogue(const std::string& filtre) {
    std::vector<std::string> filtres;
    if (filtre.empty()) return filtres;
    const std::vector<std::string> parties = Decouper(filtre, '|');
    for (size_t i = 0; i + 1 < parties.size(); i += 2) {
        std::vector<std::string> motifs;
        auto ajouter = [&motifs](const std::string& m) {
            if (std::find(motifs.begin(), motifs.end(), m) == motifs.end()) motifs.push_back(m);
        };
        for (const std::string& brut : Decouper(parties[i + 1], ';')) {
            const std::string motif = RognerDialogueOuvertureBase(brut);
            if (motif.empty()) continue;
            // Qt's "*" also matches names without a dot, which "*.*" would miss.
            if (motif == "*.*" || motif == "*") {
                ajouter("*");
                continue;
            }
            ajouter(motif);
            ajouter(Casse(motif, ::toupper));
            ajouter(Casse(motif, ::tolower));
        }
        std::string texte = parties[i] + " (";
        for (size_t m = 0; m < motifs.size(); ++m) texte += (m ? " " : "") + motifs[m];
        filtres.push_back(texte + ")");
    }
    return filtres;
}

bool TDialogueOuvertureBase::Executer() {
    Fichiers.clear();
    QFileDialog d(Parent ? Parent : QApplication::activeWindow(), win::ToQString(Titre), win::ToQString(DossierInitial));
    d.setObjectName("DialogueOuvertureBase");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(SelectionMultiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    QStringList filtres;
    for (const std::string& f : FiltresDialogue(Filtre)) filtres << win::ToQString(f);
    if (!filtres.isEmpty()) {
        d.setNameFilters(filtres);
        // IndexFiltre counts from 1, so 2 selects the second filter; 0 or an index past the end
        // falls back to the first.
        d.selectNameFilter(filtres.value(IndexFiltre - 1, filtres.front()));
    }
    if (!NomFichier.empty()) d.selectFile(win::ToQString(NomFichier));
    // the flag as it was before: a dialog opened from under another one leaves it set
    const bool avant = DialogueFichierOuvert;
    DialogueFichierOuvert = true;
    const bool accepte = d.exec() == QDialog::Accepted;
    DialogueFichierOuvert = avant;
    // Done before the test for acceptance, so the filter is remembered even after a cancel. A
    // filter not found counts as the first.
    if (!filtres.isEmpty()) IndexFiltre = std::max<int>(0, static_cast<int>(filtres.indexOf(d.selectedNameFilter()))) + 1;
    if (!accepte) return false;
    for (const QString& choisi : d.selectedFiles()) {
        const std::string natif = choisi.toStdString();
        // A name that ProgramPath cannot convert is reported and left out, while the other
        // selected files are kept.
        if (std::optional<std::string> chemin = win::ProgramPath(natif))
            Fichiers.push_back(*chemin);
        else
            AfficherMessage(true, TraduireCle("TvlFichierNomNonRepresentable") + "\r\n" + win::Utf8ToCp1252(natif).value_or("?"), "",
                            gmInformation, mbOK);
    }
    // An accepted dialog still returns false if none of its names could be converted; NomFichier
    // and DossierInitial then keep their earlier values.
    if (Fichiers.empty()) return false;
    NomFichier = Fichiers.front();
    if (std::optional<std::string> dossier = win::ProgramPath(QFileInfo(d.selectedFiles().front()).absolutePath().toStdString()))
        DossierInitial = *dossier;
    return true;
}

// Created on first use. The reference is valid only until FinaliserDialogueOuvertureBase; a later
// call builds a new object with default settings.
TDialogueOuvertureBase& DialogueOuvertureBase() {
    if (!dialogue) dialogue = std::make_unique<TDialogueOuvertureBase>();
    return *dialogue;
}

void InitialiserDialogueOuvertureBase() { DialogueFichierOuvert = false; }

void FinaliserDialogueOuvertureBase() {
    dialogue.reset();
    DialogueFichierOuvert = false;
}

} // namespace tvl
