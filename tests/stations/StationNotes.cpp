// A copy of the program up to the marks, run as a real process by the several-station tests of the
// marks screen: the layers' modules as the program starts them, and orders read one per line on
// standard input, each answered by one line:
//   "ouvrir <base> <nom>"  opens the shared base under that station name;
//   "connecter <profils> <login> <mot de passe>"
//                          logs that user of the parent's profiles file in, with the program's
//                          rights; answers "ok" or "ko";
//   "grille"               docks the marks screen on the base's first service, first trimester;
//                          answers "lignes=<n> colonnes=<n>";
//   "actualiser"           takes the other stations' changes in and refreshes the screen;
//   "cellule <nom>"        the text of that pupil's cell in the first test column ("?" no such row);
//   "moyenne <nom>"        that pupil's weighted average in the grid's service over the selection,
//                          the mark's value as a number ("?" no such row);
//   "taper <nom> [<note>]" double-clicks that pupil's cell in the first test column: answers
//                          "refus: <message>" when a message refuses the entry, "ouvert" when the
//                          entry field opened (closed again by Escape, or given the mark's keys and
//                          Tab when a mark follows), then " [<cell>]";
//   "fermer"               closes the base and ends.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "ComptesEssai.h"
#include "StationEcransCommune.h"
#include "StationTablesCommune.h"
#include "admin/ModulesAdmin.h"
#include "controls/VclDialogue.h"
#include "controls/VclSaisie.h"
#include "marks/saisie/EcnAffNote.h"
#include "marks/saisie/EcnLstService.h"
#include "platform/Modules.h"
#include "recordstore/NetQa.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/notes/ListeServices.h"
#include "tables/notes/MoyennesEleves.h"
#include "tables/Referentiels.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/services/TvlService.h"

namespace {

std::string gDernierMessageNotes;

// The pupil's row in the marks grid, -1 when none.
int LigneEleveNotes(tvl::TFicheAffichageNote* f, const std::string& nom) {
    for (size_t i = 0; f && i < f->Grille.Lignes.size(); ++i)
        if (tvl::TexteNomEleveLigne(f->Grille.Lignes[i]).rfind(nom, 0) == 0) return int(i);
    return -1;
}

// A double click of the mouse at a point of a widget, as the window system sends it.
void DoubleClicNotes(QWidget* w, const QPoint& p) {
    const QPointF local(p), global(w->mapToGlobal(p));
    for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                           QEvent::MouseButtonRelease}) {
        QMouseEvent e(t, local, global, Qt::LeftButton, t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

int main(int argc, char** argv) {
    // messages go to the error output: one answer line per order
    essai::ApplicationStationEcrans app(argc, argv, [](const std::string& texte) { gDernierMessageNotes = texte; });

    // the rights as the program has them: the parent's user logs in to get his own
    for (const tvl::Module& m : tvl::ModulesAdmin())
        if (std::string(m.nom) == "DroitsFonctionnels") m.initialiser();
    std::optional<essai::ConnexionDonnees> connexion;
    QWidget hote;
    hote.resize(1000, 560);
    essai::LireOrdresStation([&](const std::string& ordre, std::istringstream& in) {
        if (ordre == "connecter") {
            std::string chemin, login, motDePasse;
            in >> chemin >> login >> motDePasse;
            connexion.reset();
            connexion.emplace(essai::ConnexionDonnees::FichierExistant{chemin});
            const bool ok = connexion->ConnecterSansFenetre({login.c_str(), motDePasse.c_str()});
            essai::RepondreStation(ok ? "ok" : "ko");
            return essai::SuiteOrdre::Continuer;
        }
        if (ordre == "grille") {
            essai::EcrireAnneeStation();
            tvl::AffichagePeriodes.GenreAffiche = 1;
            tvl::ChoisirPeriodeCalcul(2, 1);
            uint32_t service = 0;
            tvl::UniteServices().Parcourir(1, [&] {
                service = tvl::NumeroCourant(tvl::UniteServices());
                return true;
            });
            hote.show();
            tvl::AfficherNotesDansPanneau(&hote);
            tvl::SelectionServices.Services = {service};
            tvl::ActualiserAffichageNotes();
            const tvl::TFicheAffichageNote* f = tvl::FicheAffichageNote;
            essai::RepondreStation(f ? "lignes=" + std::to_string(f->Grille.Lignes.size()) +
                                           " colonnes=" + std::to_string(f->Grille.Colonnes.size())
                                     : "pas de grille");
            return essai::SuiteOrdre::Continuer;
        }
        if (ordre == "actualiser") {
            essai::PrendreChangementsStations();
            tvl::ActualiserAffichageNotes();
            essai::RepondreStation("ok");
            return essai::SuiteOrdre::Continuer;
        }
        if (ordre == "cellule") {
            std::string nom;
            in >> nom;
            tvl::TFicheAffichageNote* f = tvl::FicheAffichageNote;
            std::string texte = "?";
            if (f)
                for (size_t i = 0; i < f->Grille.Lignes.size(); ++i)
                    if (tvl::TexteNomEleveLigne(f->Grille.Lignes[i]).rfind(nom, 0) == 0) {
                        f->Grille.LigneCourante = i;
                        texte = "[" + tvl::TexteNoteCellule(0, f->Grille) + "]";
                    }
            essai::RepondreStation(texte);
            return essai::SuiteOrdre::Continuer;
        }
        if (ordre == "moyenne") {
            std::string nom;
            in >> nom;
            const tvl::TFicheAffichageNote* f = tvl::FicheAffichageNote;
            const int i = LigneEleveNotes(tvl::FicheAffichageNote, nom);
            if (i < 0 || tvl::SelectionServices.Services.empty()) {
                essai::RepondreStation("?");
                return essai::SuiteOrdre::Continuer;
            }
            const uint32_t eleve = f->Grille.Lignes[size_t(i)].Eleve;
            const tvl::MoyennesTrois m = tvl::MoyennesEleveService(eleve, tvl::SelectionServices.Services.front(), 0, 0, true, true);
            essai::RepondreStation(std::to_string(m.Ponderee));
            return essai::SuiteOrdre::Continuer;
        }
        if (ordre == "taper") {
            std::string nom, note;
            in >> nom >> note;
            tvl::TFicheAffichageNote* f = tvl::FicheAffichageNote;
            const int i = LigneEleveNotes(f, nom);
            if (i < 0) {
                essai::RepondreStation("?");
                return essai::SuiteOrdre::Continuer;
            }
            gDernierMessageNotes.clear();
            bool ouvert = false;
            // an entry field that opens is closed again with Escape
            QTimer minuteur;
            QObject::connect(&minuteur, &QTimer::timeout, [&] {
                QPointer<tvl::TChampsSaisieNoteOuCoefficient> champ = tvl::ChampSaisieNote;
                if (!champ || !champ->isVisible()) return;
                ouvert = true;
                const auto touche = [&](int code, const QString& texte) {
                    QKeyEvent appui(QEvent::KeyPress, code, Qt::NoModifier, texte), relache(QEvent::KeyRelease, code, Qt::NoModifier, texte);
                    if (champ) QApplication::sendEvent(champ.data(), &appui);
                    if (champ) QApplication::sendEvent(champ.data(), &relache);
                };
                // the mark typed key by key and validated, or the entry left
                for (const QChar ch : QString::fromStdString(note)) touche(ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_Comma, QString(ch));
                touche(note.empty() ? Qt::Key_Escape : Qt::Key_Tab, {});
                minuteur.stop();
            });
            minuteur.start(20);
            auto* liste = f->ListeEleves->Liste;
            const int col = liste->LirePositionAfficheeColonne(f->NumeroPremiereColonneDevoir()) - 1;
            const tvl::vcl::TRect r = liste->CalculerRectangleCellule(col, f->LigneGrilleDe(size_t(i)));
            DoubleClicNotes(liste->Client(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
            QApplication::processEvents();
            minuteur.stop();
            f = tvl::FicheAffichageNote;
            f->Grille.LigneCourante = size_t(LigneEleveNotes(f, nom));
            const std::string cellule = " [" + tvl::TexteNoteCellule(0, f->Grille) + "]";
            essai::RepondreStation((!gDernierMessageNotes.empty() ? "refus: " + gDernierMessageNotes : ouvert ? "ouvert" : "rien") + cellule);
            return essai::SuiteOrdre::Continuer;
        }
        return essai::SuiteOrdre::Inconnu;
    }, [&] {
        tvl::RetirerNotesDuPanneau();
        connexion.reset();
    });
    tvl::FinaliserModules();
    return 0;
}
