// A station of a shared base showing the results tab's national-exam page, run as a real process by
// the two-station test of the exam's appraisals and recap. Its user logs in through the login
// window; a teacher of the base is then connected as the teacher's entry connects him once his
// password is checked. The tab, the page and the page's buttons are clicked, the lists' rows too,
// the cells double-clicked and their editors and dialogs answered with the keys and the mouse. One
// order a line on standard input, one answer line each, besides those of StationDisciplineCommune.h:
//   "enseignant N"        teacher N of the open base connected: "ok"
//   "appreciations"       the tab, its national-exam page and the appraisals' button clicked: "ok"
//   "classe NOM"          the classes list's row of that name clicked: "ok"
//   "discipline M"        the disciplines list's row of reference subject M clicked: "ok <rows>"
//   "ecrire R TEXTE"      row R's appraisal cell double-clicked, TEXTE typed into its editor, Return:
//                         "ok" when the row holds it, "ko ..." otherwise
//   "ligne R"             row R as shown: "<pupil>|<appraisal's first line>|<1 when editable>"
//   "recap"               the recap's button clicked: "ok <rows>"
//   "a2 R V"              the recap's row R's A2 cell double-clicked, value V chosen in the dialog:
//                         "ok <pupil>"
//   "a2de E"              the A2 level the recap shows for pupil E: its value, "-" without his row
//   "synchro"             the other stations' changes taken in, the page refreshed ("ok")
#include <QApplication>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdint>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "StationDisciplineCommune.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListe.h"
#include "controls/VclListeTriee.h"
#include "controls/VclSaisie.h"
#include "dialogs/EntreesSelection.h"
#include "dialogs/FicheSelection.h"
#include "people/ListeMetaMatiere.h"
#include "people/ListesRessources.h"
#include "platform/windows/CodePages.h"
#include "results/brevet/EcnAffAppreciationBrevet.h"
#include "results/brevet/EcnAffRecapBrevet.h"
#include "results/brevet/EcnAffSaisieFicheBrevet.h"
#include "results/brevet/ListeAppreciationBrevet.h"
#include "results/core/FicheResultats.h"
#include "tables/notes/RecapBrevet.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/BaseUtilisateurs.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ConnexionProfesseur.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::Cliquer;
using essai_discipline::Dire;
using essai_discipline::Patienter;

QPoint CentreBouton(QWidget* w) {
    return QPoint(w->width() / 2, w->height() / 2);
}

// As the main window does once its zone is laid out: the tab's screens fit the host.
void DisposerOnglet() {
    Patienter();
    const tvl::TVueCoquille& v = tvl::RegistreCoquille().VueOnglet(tvl::kOngletResultats);
    if (v.Redimensionner)
        v.Redimensionner();
    Patienter();
}

std::string Appreciations(BandeOnglets& s) {
    if (!s.CliquerOnglet(tvl::kOngletResultats))
        return "ko no tab";
    QTabWidget* pages = tvl::OngletsResultats();
    if (!pages || !pages->isTabVisible(tvl::kPageResultatsFicheBrevet))
        return "ko no brevet page";
    Cliquer(pages->tabBar(), pages->tabBar()->tabRect(tvl::kPageResultatsFicheBrevet).center());
    DisposerOnglet();
    tvl::TFicheAffichageSaisieFicheBrevet* page = tvl::FicheAffichageSaisieFicheBrevet();
    if (!page || !page->BtnAffListe->isVisible())
        return "ko no appraisals button";
    if (tvl::EcranFicheBrevetCourant() != tvl::kEcranFicheBrevetAppreciations)
        Cliquer(page->BtnAffListe, CentreBouton(page->BtnAffListe));
    DisposerOnglet();
    return tvl::FicheAffichageAppreciationBrevet() ? "ok" : "ko no appraisals screen";
}

std::string Classe(const std::string& nom) {
    tvl::TFicheListeRessources* l = tvl::FicheListeClasses();
    if (!l || !l->isVisible())
        return "ko no classes list";
    for (int i = 0; i < l->Liste->count(); ++i) {
        QListWidgetItem* item = l->Liste->item(i);
        if (!item->text().startsWith(QString::fromStdString(nom)))
            continue;
        l->Liste->scrollToItem(item);
        Cliquer(l->Liste->viewport(), l->Liste->visualItemRect(item).center());
        return "ok";
    }
    return "ko no row";
}

std::string Discipline(uint32_t m) {
    tvl::TFicheListeMetaMatiere* f = tvl::FicheListeMetaMatiere();
    if (!f)
        return "ko no disciplines list";
    const int r = f->LigneDe(m);
    if (r < 0)
        return "ko not offered";
    tvl::TVyxStringList* l = f->ListeMetaMatiere->Liste;
    tvl::vcl::TRect c;
    l->RectangleCellule(0, r + l->FixedRows(), c);
    Cliquer(l->Client(), QPoint(c.Left + 10, (c.Top + c.Bottom) / 2));
    return "ok " + std::to_string(tvl::AppreciationBrevetNombreLignes());
}

std::string Ecrire(int rang, const std::string& texte) {
    tvl::TFicheAffichageAppreciationBrevet* e = tvl::FicheAffichageAppreciationBrevet();
    if (!e || !tvl::AppreciationBrevetLigne(rang))
        return "ko no row";
    tvl::TVyxStringList* g = e->ListeAppreciationBrevet->Liste;
    tvl::vcl::TRect r;
    g->RectangleCellule(g->LirePositionAfficheeColonne(g->LireNumeroColonne("4")) - 1, rang, r);
    const QPoint p((r.Left + r.Right) / 2, r.Top + 6);
    bool tape = false;
    essai_discipline::ReponseUnique reponse([&] {
        tvl::TChampsSaisieTexteRichEdit* champ = tvl::ChampSaisieTexteRiche.data();
        if (!champ || !champ->isVisible())
            return false;
        if (tape) {
            QTest::keyClick(champ, Qt::Key_Escape);
            return true;
        }
        tape = true;
        champ->selectAll();
        QTest::keyClicks(champ, QString::fromLatin1(texte.c_str()));
        QTest::keyClick(champ, Qt::Key_Return);
        return false;
    });
    QTest::mouseClick(g->Client(), Qt::LeftButton, {}, p);
    QTest::mouseDClick(g->Client(), Qt::LeftButton, {}, p);
    Patienter();
    for (int i = 0; i < 20 && !reponse.Faite(); ++i)
        Patienter();
    if (!tape)
        return "ko no editor";
    const tvl::LigneEcranAppreciationBrevet* l = tvl::AppreciationBrevetLigne(rang);
    return l && l->Donnees.Texte == texte ? "ok" : "ko not kept";
}

std::string Ligne(int rang) {
    const tvl::LigneEcranAppreciationBrevet* l = tvl::AppreciationBrevetLigne(rang);
    if (!l)
        return "-";
    return std::to_string(l->Donnees.Eleve) + "|" + tvl::AppreciationBrevetTexteLigne(*l, 1) + "|" +
           (l->Editable ? "1" : "0");
}

std::string Recap() {
    tvl::TFicheAffichageSaisieFicheBrevet* page = tvl::FicheAffichageSaisieFicheBrevet();
    if (!page || !page->BtnAffRecap->isVisible())
        return "ko no recap button";
    Cliquer(page->BtnAffRecap, CentreBouton(page->BtnAffRecap));
    DisposerOnglet();
    return tvl::FicheAffRecapBrevet ? "ok " + std::to_string(tvl::RecapBrevetCompterAffiches())
                                    : "ko no recap";
}

std::string A2(uint32_t rang, uint32_t valeur) {
    if (!tvl::FicheAffRecapBrevet)
        return "ko no recap";
    const std::optional<tvl::RecapBrevetEleve> ligne =
        tvl::RecapBrevetLigne(tvl::kIndexRecapBrevetAffiches, rang);
    if (!ligne)
        return "ko no row";
    tvl::TVyxStringList* l = tvl::FicheAffRecapBrevet->ListeRecapBrevet->Liste;
    const tvl::vcl::TRect r = l->CalculerRectangleCellule(
        l->LirePositionAfficheeColonne(l->LireNumeroColonne(std::to_string(tvl::kRecapBrevetA2))) - 1,
        int(rang) + l->FixedRows() - 1);
    bool choisi = false;
    essai_discipline::ReponseUnique reponse([&] {
        tvl::TFicheSelection* d = tvl::FicheSelection;
        if (!d || !d->isVisible())
            return false;
        tvl::TVyxStringList* choix = d->ListeSelection->Liste;
        for (int row = choix->FixedRows(); row < choix->RowCount() && !choisi; ++row) {
            tvl::vcl::TRect c;
            choix->RectangleCellule(0, row, c);
            QTest::mouseClick(choix->Client(), Qt::LeftButton, {},
                              QPoint((c.Left + c.Right) / 2, (c.Top + c.Bottom) / 2));
            const std::vector<uint32_t> v = tvl::ElementsChoisis();
            choisi = v.size() == 1 && v.front() == valeur;
        }
        QTest::mouseClick(choisi ? d->BoutonValider : d->BoutonAnnuler, Qt::LeftButton);
        return true;
    });
    QTest::mouseDClick(l->Client(), Qt::LeftButton, {},
                       QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
    Patienter();
    if (!reponse.Faite())
        return "ko no dialog";
    if (!choisi)
        return "ko value not offered";
    return "ok " + std::to_string(tvl::RecapBrevetEleveDeLigne(*ligne));
}

std::string A2De(uint32_t eleve) {
    for (uint32_t p = 1; p <= tvl::RecapBrevetNombreLignes(); ++p) {
        const std::optional<tvl::RecapBrevetEleve> l = tvl::RecapBrevetLigne(tvl::kIndexRecapBrevetTri, p);
        if (l && tvl::RecapBrevetEleveDeLigne(*l) == eleve)
            return std::to_string(l->Cles[tvl::kRecapBrevetA2]);
    }
    return "-";
}

} // namespace

int main(int argc, char** argv) {
    essai_discipline::DemarrerStationDiscipline();
    QApplication app(argc, argv);
    essai_discipline::InstallerStationDiscipline();
    essai_discipline::BrancherVuesRessources();
    auto station = std::make_unique<BandeOnglets>();
    bool vues = false;
    essai_discipline::LireOrdres(
        *station,
        [&](const std::string& cmd, std::istringstream& in) {
            uint32_t n = 0, v = 0;
            if (cmd == "ouvrir") {
                std::string chemin, nom;
                in >> chemin >> nom;
                const bool ok = essai::OuvrirStationTables(chemin, nom, tvl::CodeUtilisateurCourant);
                // as the main window shows a base: the period shown in the base's scheme, the views
                // that live with it
                if (ok) {
                    tvl::InitialiserAffichagePeriodes({tvl::AffichagePeriodes.PeriodeAffichee});
                    tvl::RegistreCoquille().InitialiserVues();
                }
                vues = vues || ok;
                Dire(ok ? "ok" : "ko");
            } else if (cmd == "enseignant") {
                in >> n;
                tvl::ConnecterUtilisateur(tvl::kCodeInvite);
                Dire(tvl::ConnecterProfesseur(n) && tvl::ProfesseurConnecte == n ? "ok" : "ko");
            } else if (cmd == "appreciations") {
                Dire(Appreciations(*station));
            } else if (cmd == "classe") {
                std::string nom;
                in >> nom;
                Dire(Classe(nom));
            } else if (cmd == "discipline") {
                in >> n;
                Dire(Discipline(n));
            } else if (cmd == "ecrire") {
                in >> n;
                std::string texte;
                std::getline(in >> std::ws, texte);
                Dire(Ecrire(int(n), texte));
            } else if (cmd == "ligne") {
                in >> n;
                Dire(Ligne(int(n)));
            } else if (cmd == "recap") {
                Dire(Recap());
            } else if (cmd == "a2") {
                in >> n >> v;
                Dire(A2(n, v));
            } else if (cmd == "a2de") {
                in >> n;
                Dire(A2De(n));
            } else if (cmd == "image") {
                std::string chemin;
                in >> chemin;
                DisposerOnglet();
                Dire(!chemin.empty() && station->fenetre->grab().save(QString::fromStdString(chemin)) ? "ok"
                                                                                                      : "ko");
            } else {
                return false;
            }
            return true;
        },
        [] { tvl::ActualiserSaisieFicheBrevet(0); });
    essai_discipline::TerminerStationDiscipline(station, [&] {
        if (vues)
            tvl::RegistreCoquille().FermerVues();
    });
    return 0;
}
