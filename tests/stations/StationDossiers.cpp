// A station of a shared base showing the pupil files of one pupil in the files tab of the pupil
// information page, run as a real process by the two-station tests of the pupil files. Its user logs
// in through the login window; the data tab is docked by a click on its button in the strip of tab
// buttons, then the groups page, the pupil's group, its pupils' information, the pupil and the files
// tab are each clicked. One order a line on standard input, one answer line each, besides those of
// StationDisciplineCommune.h ("ouvrir" also builds the views that live with a loaded base):
//   "preparer"        a temporary exclusion in a pupil file (CreerExclusionDansDossier, for a pupil
//                     of a group), and a
//                     communication of the same day about it, which joins that file: "ok D E1 E2", the
//                     file and its two items (the exclusion's, the communication's)
//   "page D"          the clicks above for D's pupil: "ok" when the files tab shows D's row
//                     ("ko" and what failed)
//   "publier D [E]"   a double click on the publication cell of D's row, or of its item E's: "ok"
//                     when the row was there
//   "ecran D"         D as this station's rows show it: "<file>|<item>=<flag> ..." (the published
//                     flags, items by record), "absente" without D's row
//   "base D"          the same from this station's tables
//   "synchro"         takes the other stations' changes in, then the files tab refreshed ("ok")
//   "fin"             ends the station
#include <QApplication>
#include <QString>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "StationDisciplineCommune.h"
#include "controls/CoquillePourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/OngletsVeto.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclListeTriee.h"
#include "dialogs/PanelEleves.h"
#include "dialogs/TablesDeTri.h"
#include "people/DonneeGroupe.h"
#include "people/FicheDonnees.h"
#include "people/ListesRessources.h"
#include "people/pupils/EcnAffInfosEleve.h"
#include "platform/vcl/Forms.h"
#include "recordstore/Stockage.h"
#include "schoollife/discipline/LignesDossier.h"
#include "schoollife/discipline/VueDossierEleve.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlDossier.h"
#include "tables/viescolaire/TvlElementDossier.h"
#include "tables/viescolaire/TvlSanction.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::BrancherVuesRessources;
using essai_discipline::Cliquer;
using essai_discipline::Dire;
using essai_discipline::HorlogeStation;
using essai_discipline::Patienter;

QPoint Milieu(const tvl::vcl::TRect& r) { return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// The item of that record of that kind (the first by record).
uint32_t ElementDe(uint32_t numero, uint8_t genre) {
    tvl::TPositionSauvee position(tvl::UniteElementsDossier().Table());
    return tvl::ElementsDossierTrouverDe(numero, genre) ? tvl::StockageNumeroRecordCourant(tvl::UniteElementsDossier().Table()) : 0;
}

std::string Preparer() {
    std::string echec;
    // a pupil of a group: the group's display shows the whole pupil file
    const double jour = std::trunc(HorlogeStation().Maintenant);
    const uint32_t sanction = essai_discipline::CreerExclusionDansDossier(echec, [jour](uint32_t) {
        return tvl::EleveParcourirGroupes([](void*) { return true; }, nullptr, false, jour, jour);
    });
    if (!sanction) return echec;
    const auto s = tvl::LireEnregistrement<tvl::Sanction>(sanction);
    if (!s) return "ko no sanction";
    tvl::Communication c;
    tvl::CommunicationVider(c);
    c.Eleve = s->Eleve;
    c.Date = s->Date;
    c.Nom.Affecter("M. MARTIN");
    c.Texte.Affecter("Convocation");
    if (!tvl::CommunicationCreer(c)) return "ko communication";
    const uint32_t communication = tvl::StockageNumeroRecordCourant(tvl::UniteCommunications().Table());
    tvl::DossiersAttacherCommunication(tvl::kElementSanction, sanction, communication);
    const uint32_t e1 = ElementDe(sanction, tvl::kElementSanction), e2 = ElementDe(communication, tvl::kElementCommunication);
    const auto element = e1 ? tvl::LireEnregistrement<tvl::ElementDossier>(e1) : std::nullopt;
    if (!element || !e2) return "ko items";
    return "ok " + std::to_string(element->Dossier) + " " + std::to_string(e1) + " " + std::to_string(e2);
}

std::string Page(BandeOnglets& s, uint32_t dossier) {
    const auto d = tvl::LireEnregistrement<tvl::Dossier>(dossier);
    if (!d) return "ko no file";
    if (!s.CliquerOnglet(tvl::kOngletDonnees)) return "ko no tab";
    tvl::TFicheDonnees* donnees = tvl::FicheDonnees();
    if (!donnees) return "ko no data tab";
    QTabBar* pages = donnees->OngletDonnees->tabBar();
    Cliquer(pages, pages->tabRect(tvl::kPageGroupes).center());
    if (tvl::PageDonneesCourante() != tvl::kPageGroupes) return "ko page " + std::to_string(tvl::PageDonneesCourante());
    tvl::TFicheListeRessources* groupes = tvl::FicheListeGroupes();
    if (!groupes || !groupes->isVisible()) return "ko no group list";
    const double jour = std::trunc(HorlogeStation().Maintenant);
    int rang = -1;
    {
        tvl::TPositionSauvee position(tvl::UniteEleves().Table());
        if (!tvl::StockageAllerAuRecord(tvl::UniteEleves().Table(), d->Eleve)) return "ko no pupil";
        for (size_t i = 0; rang < 0 && i < groupes->Lignes.size(); ++i)
            if (tvl::EleveEstDansGroupeALaDate(groupes->Lignes[i], jour)) rang = int(i);
    }
    if (rang < 0) return "ko pupil in no listed group";
    QListWidget* l = groupes->Liste;
    Cliquer(l->viewport(), l->visualItemRect(l->item(rang)).center());
    tvl::TFicheAffichageDonneeGroupe* donneeGroupe = tvl::FicheDonneeGroupe();
    if (!donneeGroupe) return "ko no group screen";
    QToolButton* infos = donneeGroupe->Boutons[tvl::kVueInfosElevesGroupe];
    if (!infos || !infos->isVisible()) return "ko no pupils' information button";
    Cliquer(infos, infos->rect().center());
    tvl::TFicheAffichageInfosEleve* fiche = tvl::FicheAffichageInfosEleve();
    if (!fiche || !tvl::FicheListeElevesSelection) return "ko no pupil file";
    tvl::TVyxStringList* eleves = tvl::FicheListeElevesSelection->ListeElevesSelection->Liste;
    bool clique = false;
    for (int p = 1; !clique && tvl::StockageAllerALaPosition(tvl::TableTriEleves, tvl::IndexAffichageEleves, uint32_t(p)); ++p) {
        tvl::StockageAllerAuRecord(tvl::TableLignesEleves, tvl::LigneTri(tvl::TableTriEleves).Enregistrement);
        if (tvl::LigneEl().NumeroEleve != d->Eleve) continue;
        tvl::vcl::TRect r;
        eleves->RectangleCellule(0, p + eleves->FixedRows() - 1, r);
        Cliquer(eleves->Client(), Milieu(r));
        clique = true;
    }
    if (!clique) return "ko pupil not in the group's panel";
    if (tvl::ElevesCourants() != std::vector<uint32_t>{d->Eleve})
        return "ko pupil not chosen (" + std::to_string(tvl::ElevesCourants().size()) + " chosen)";
    if (!fiche->OngletVisible(tvl::kFicheSuivis)) return "ko no files tab";
    QTabBar* onglets = fiche->OngletInfosEleve->tabBar();
    Cliquer(onglets, onglets->tabRect(tvl::kFicheSuivis).center());
    if (!tvl::DossiersEleveAffiche() || !tvl::FicheDossiersEleve()) return "ko files tab not shown";
    for (uint32_t p = 1; p <= tvl::LignesDossierNombre(); ++p)
        if (const auto r = tvl::LigneDossierALaPosition(p); r && r->EstDossier && r->NumeroDossier == dossier) return "ok";
    return "ko no row among " + std::to_string(tvl::LignesDossierNombre());
}

// The position of the row of D (element 0) or of its item E; 0 without one.
uint32_t Position(uint32_t dossier, uint32_t element) {
    for (uint32_t p = 1; p <= tvl::LignesDossierNombre(); ++p) {
        const auto r = tvl::LigneDossierALaPosition(p);
        if (r && r->NumeroDossier == dossier && (element ? r->NumeroElement == element : r->EstDossier != 0)) return p;
    }
    return 0;
}

std::string Publier(uint32_t dossier, uint32_t element) {
    tvl::TFicheAffichageInfosEleveDossier* f = tvl::FicheDossiersEleve();
    const uint32_t position = f ? Position(dossier, element) : 0;
    if (!position) return "ko no row";
    tvl::TVyxStringList* l = f->ListeDossierEleve->Liste;
    const int rangee = int(position) + l->FixedRows() - 1;
    const tvl::vcl::TRect r = l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne("ColWeb")) - 1, rangee);
    if (r.Empty() || r.Left < 0 || r.Right > l->Controle()->width() || r.Bottom > l->Controle()->height()) return "ko cell not shown";
    QTest::mouseDClick(l->Controle(), Qt::LeftButton, {}, Milieu(r));
    Patienter();
    return "ok";
}

std::string Texte(int fichier, const std::map<uint32_t, int>& elements) {
    std::string t = std::to_string(fichier) + "|";
    for (const auto& [e, web] : elements) t += (t.back() == '|' ? "" : " ") + std::to_string(e) + "=" + std::to_string(web);
    return t;
}

std::string Ecran(uint32_t dossier) {
    if (!tvl::FicheDossiersEleve()) return "absente";
    int fichier = -1;
    std::map<uint32_t, int> elements;
    for (uint32_t p = 1; p <= tvl::LignesDossierNombre(); ++p) {
        const auto r = tvl::LigneDossierALaPosition(p);
        if (!r || r->NumeroDossier != dossier) continue;
        if (r->EstDossier) fichier = r->Publie;
        else elements[r->NumeroElement] = r->Publie;
    }
    return fichier < 0 ? "absente" : Texte(fichier, elements);
}

std::string Base(uint32_t dossier) {
    const auto d = tvl::LireEnregistrement<tvl::Dossier>(dossier);
    if (!d) return "absente";
    std::map<uint32_t, int> elements;
    tvl::TTableStockage* t = tvl::UniteElementsDossier().Table();
    tvl::TPositionSauvee position(t);
    tvl::ParcourirNumeros(t, [&] {
        const tvl::ElementDossier& e = tvl::ElementDossierCourant();
        if (e.Dossier == dossier) elements[tvl::StockageNumeroRecordCourant(t)] = e.Web;
        return false;
    });
    return Texte(d->Web, elements);
}

} // namespace

int main(int argc, char** argv) {
    essai_discipline::DemarrerStationDiscipline();
    QApplication app(argc, argv);
    essai_discipline::InstallerStationDiscipline();
    essai_discipline::BrancherVuesRessources();
    auto station = std::make_unique<BandeOnglets>();
    // a wide screen: the files tab, beside the group's list and its pupils, shows all its columns
    station->fenetre->resize(2200, 900);
    bool vues = false;
    essai_discipline::LireOrdres(
        *station,
        [&](const std::string& cmd, std::istringstream& in) {
            uint32_t dossier = 0, element = 0;
            if (cmd == "ouvrir") {
                const bool ok = essai_discipline::OuvrirAvecVues(in);
                vues = vues || ok;
                Dire(ok ? "ok" : "ko");
            } else if (cmd == "preparer") {
                Dire(Preparer());
            } else if (cmd == "page") {
                in >> dossier;
                Dire(Page(*station, dossier));
            } else if (cmd == "publier") {
                in >> dossier >> element;
                Dire(Publier(dossier, element));
            } else if (cmd == "ecran") {
                in >> dossier;
                Dire(Ecran(dossier));
            } else if (cmd == "base") {
                in >> dossier;
                Dire(Base(dossier));
            } else {
                return false;
            }
            return true;
        },
        tvl::ActualiserDossiersEleve);
    essai_discipline::TerminerStationDiscipline(station, [&] {
        if (vues) tvl::RegistreCoquille().FermerVues();
    });
    return 0;
}
