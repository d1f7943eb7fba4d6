// A station of a shared base showing the punishment list of the discipline tab, run as a real process
// by the two-station tests of the punishments. Its user logs in through the login window; the tab is
// docked by a click on its button in a strip of tab buttons wired as the main window wires its own,
// and the list by a click on the page's second view button. One order a line on standard input, one
// answer line each, besides those of StationDisciplineCommune.h:
//   "preparer N"            N detentions asked today, one for each of N pupils of the first class that
//                           has so many, through the table's creation routine: "ok P1 P2 ..." (records)
//   "liste"                 the tab's button, then the list's button clicked ("ok"; "ko" and what failed)
//   "statistiques"          the punishment statistics of the active classes over the school year
//                           computed: the number of punishments they count
//   "choisir P"             a click on the pupil's cell of P's row: "ok" when P alone is selected
//   "executer P JOUR"       a double click on P's execution date, "JJ/MM/AAAA" of that day of the week
//                           (0 Monday) typed into the field in place and Return: "ok" or "ko"
//   "placer P"              a double click on P's place, the second place by name clicked in the
//                           dialog and "Valider": "ok" or "ko"
//   "effectuer P"           the entry window shown by the list's button if hidden, then its
//                           "effectuée" box clicked: "ok" when it shows ticked, else "ko"
//   "cellule P COLONNE"     the text of that column in P's row as the list draws it (ColDateExecution,
//                           ColLieu, ColDateRealisation; "-" when empty, "absente" when P has no row)
//   "base P"                P as this station holds it: "<execution date> <place record>" ("-" no date)
//   "realisation P"         P's state and done date as this station holds it: "<state> <date or ->"
//   "synchro"               takes the other stations' changes in, then the list refreshed ("ok")
//   "fin"                   ends the station
#include <QApplication>
#include <QCheckBox>
#include <QTest>
#include <cmath>
#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "StationDisciplineCommune.h"
#include "controls/VclSaisie.h"
#include "dialogs/ListeSelection.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "recordstore/NetBases.h"
#include "recordstore/Stockage.h"
#include "results/statistics/StatPunitions.h"
#include "schoollife/discipline/FicheListePunitions.h"
#include "schoollife/discipline/FicheSaisiePunition.h"
#include "schoollife/discipline/LignesPunitions.h"
#include "schoollife/discipline/OngletSanctions.h"
#include "schoollife/discipline/PagePunitions.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/viescolaire/TvlLieuDossier.h"
#include "tables/viescolaire/TvlNaturePunition.h"
#include "tables/viescolaire/TvlPunition.h"

namespace {

using essai_discipline::BandeOnglets;
using essai_discipline::Cliquer;
using essai_discipline::Dire;
using essai_discipline::Patienter;
using essai_discipline::ReponseUnique;

std::string OuvrirListe(BandeOnglets& s) {
    if (!s.CliquerOnglet(tvl::kOngletSanctions)) return "ko sans onglet";
    if (tvl::PageSanctionsCourante() != tvl::kPagePunitions) return "ko page " + std::to_string(tvl::PageSanctionsCourante());
    QWidget* b = tvl::BoutonVuePunitions(tvl::kVueListePunitions);
    if (!b || !b->isVisible()) return "ko sans bouton de la liste";
    Cliquer(b, QPoint(b->width() / 2, b->height() / 2));
    if (tvl::VuePunitionsCourante() != tvl::kVueListePunitions || !tvl::ListePunitionsAffichee()) return "ko vue " + std::to_string(tvl::VuePunitionsCourante());
    return "ok";
}

// N detentions asked today, each for another pupil of the first class (by record) with N pupils.
std::string Preparer(int nombre) {
    const double jour = std::trunc(essai_discipline::HorlogeStation().Maintenant);
    std::map<uint32_t, std::vector<uint32_t>> parClasse;
    tvl::ParcourirNumeros(tvl::UniteEleves().Table(), [&] {
        const uint32_t eleve = tvl::StockageNumeroRecordCourant(tvl::UniteEleves().Table());
        if (const uint32_t classe = tvl::LireClasseEleveALaDate(eleve, jour)) parClasse[classe].push_back(eleve);
        return false;
    });
    const std::vector<uint32_t>* eleves = nullptr;
    for (const auto& [classe, liste] : parClasse)
        if (!eleves && int(liste.size()) >= nombre) eleves = &liste;
    if (!eleves || nombre <= 0) return "ko sans classe";
    if (tvl::NaturePunitionDeGenre(tvl::kGenrePunitionRetenue) == 0) tvl::NaturesPunitionCreerParDefaut();
    if (tvl::LieuxDossierNombre() < 2) tvl::LieuxDossierCreerParDefaut();
    std::string reponse = "ok";
    for (int i = 0; i < nombre; ++i) {
        tvl::Punition r;
        tvl::PunitionVider(r);
        r.Eleve = (*eleves)[size_t(i)];
        r.Nature = tvl::NaturePunitionDeGenre(tvl::kGenrePunitionRetenue);
        r.DateDemande = jour;
        r.Duree = 60;
        if (!tvl::PunitionCreer(r, false)) return "ko creation";
        reponse += " " + std::to_string(tvl::StockageNumeroRecordCourant(tvl::UnitePunitions().Table()));
    }
    return reponse;
}

tvl::TFicheAffListePunition* Liste() { return tvl::ListePunitionsAffichee() ? tvl::FicheAffListePunition() : nullptr; }

// The list's row of P (its title rows counted), 0 when P has none.
int Rangee(tvl::TFicheAffListePunition* f, uint32_t punition) {
    const uint32_t position = tvl::PositionLignePunition(punition);
    return position ? int(position) + f->ListePunitions->Liste->FixedRows() - 1 : 0;
}

// The centre of a column's cell in that row, in the list's own coordinates.
QPoint Centre(tvl::TFicheAffListePunition* f, const std::string& colonne, int rangee) {
    auto* l = f->ListePunitions->Liste;
    const tvl::vcl::TRect r = l->CalculerRectangleCellule(l->LirePositionAfficheeColonne(l->LireNumeroColonne(colonne)) - 1, rangee);
    return QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
}

// As the cells draw it: a detention's day in short, its place's name.
std::string Cellule(uint32_t punition, const std::string& colonne) {
    tvl::TFicheAffListePunition* f = Liste();
    const int rangee = f ? Rangee(f, punition) : 0;
    const tvl::LignePunition* l = rangee ? f->LigneDeLaRangee(rangee) : nullptr;
    if (!l || l->Punition != punition) return "absente";
    std::string t;
    if (colonne == "ColDateExecution" && l->DateExecution > 0) t = tvl::DateEnTexteCourt(tvl::TDateTime(l->DateExecution));
    else if (colonne == "ColLieu") t = l->LibelleLieu.Texte();
    else if (colonne == "ColDateRealisation" && l->DateRealisation > 0) t = tvl::DateEnTexteCourt(tvl::TDateTime(l->DateRealisation));
    return t.empty() ? "-" : t;
}

std::string Executer(uint32_t punition, int jour) {
    tvl::TFicheAffListePunition* f = Liste();
    const int rangee = f ? Rangee(f, punition) : 0;
    if (!rangee) return "ko sans ligne";
    const QString texte = QString::fromStdString(tvl::FormaterDateHeure("dd/mm/yyyy", tvl::TDateTime(essai_discipline::HorlogeStation().Lundi + jour)));
    ReponseUnique r([texte] {
        tvl::TChampsSaisieDate* d = tvl::ChampSaisieDate.data();
        if (!d || !d->isVisible()) return false;
        QTest::keyClicks(d, texte);
        QTest::keyClick(d, Qt::Key_Return);
        return true;
    });
    QWidget* controle = f->ListePunitions->Liste->Controle();
    QTest::mouseDClick(controle, Qt::LeftButton, {}, Centre(f, "ColDateExecution", rangee));
    Patienter();
    return r.Faite() ? "ok" : "ko sans champ";
}

std::string Placer(uint32_t punition) {
    tvl::TFicheAffListePunition* f = Liste();
    const int rangee = f ? Rangee(f, punition) : 0;
    if (!rangee) return "ko sans ligne";
    ReponseUnique r([] {
        tvl::TFicheListeSelection* d = tvl::FicheListeSelection;
        if (!d || !d->isVisible()) return false;
        auto* l = d->ListeSelection->Liste;
        tvl::vcl::TRect cellule;
        l->RectangleCellule(0, l->FixedRows() + 1, cellule);
        QTest::mouseClick(l->Client(), Qt::LeftButton, {}, QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
        QTest::mouseClick(d->BtnValider, Qt::LeftButton, {}, d->BtnValider->rect().center());
        return true;
    });
    QTest::mouseDClick(f->ListePunitions->Liste->Controle(), Qt::LeftButton, {}, Centre(f, "ColLieu", rangee));
    Patienter();
    return r.Faite() ? "ok" : "ko sans dialogue";
}

std::string Effectuer(uint32_t punition) {
    tvl::TFicheAffListePunition* f = Liste();
    if (!f || !Rangee(f, punition)) return "ko sans ligne";
    tvl::TFicheSaisiePunition* saisie = tvl::FicheSaisiePunition();
    if (!saisie || !saisie->RBEffectuee->isVisible()) {
        QWidget* b = f->BtnAfficherInterfaceSaisie;
        if (!b->isVisible()) return "ko sans bouton de la fiche";
        Cliquer(b, QPoint(b->width() / 2, b->height() / 2));
        saisie = tvl::FicheSaisiePunition();
    }
    if (!saisie || !saisie->RBEffectuee->isVisible()) return "ko sans fiche";
    QCheckBox* boite = saisie->RBEffectuee;
    Cliquer(boite, QPoint(8, boite->height() / 2));
    return boite->isChecked() ? "ok" : "ko";
}

} // namespace

int main(int argc, char** argv) {
    essai_discipline::DemarrerStationDiscipline();
    QApplication app(argc, argv);
    essai_discipline::InstallerStationDiscipline();
    auto station = std::make_unique<BandeOnglets>();
    essai_discipline::LireOrdres(
        *station,
        [&](const std::string& cmd, std::istringstream& in) {
            uint32_t punition = 0;
            if (cmd == "preparer") {
                int nombre = 0;
                in >> nombre;
                Dire(Preparer(nombre));
            } else if (cmd == "statistiques") {
                // the punishments of every active class over the school year, as the statistics
                // count them at their computation, without taking the other stations' changes first
                tvl::DonneesStatPunitionSanction donnees;
                tvl::StatPunitionCourante = &donnees;
                tvl::ModeStatPunitions = true;
                tvl::ClassesStatPunition.clear();
                tvl::RemplirClassesStatPunition();
                tvl::PeriodeStatPunition = {tvl::PremiereDateAnneeRelations(), tvl::PremiereDateAnneeRelations() + 364};
                tvl::CalculerStatPunitionSanction();
                int32_t total = 0;
                for (const tvl::TotalNatureStat& t : donnees.TotauxNatures) total += t.Total;
                tvl::StatPunitionCourante = nullptr;
                Dire(std::to_string(total));
            } else if (cmd == "liste") {
                Dire(OuvrirListe(*station));
            } else if (cmd == "choisir") {
                in >> punition;
                tvl::TFicheAffListePunition* f = Liste();
                const int rangee = f ? Rangee(f, punition) : 0;
                if (!rangee) {
                    Dire("ko");
                    return true;
                }
                Cliquer(f->ListePunitions->Liste->Controle(), Centre(f, "ColNomEleve", rangee));
                const bool seule = tvl::PunitionsSelectionnees.Nombre == 1 && tvl::PunitionsSelectionnees[1] == punition;
                Dire(seule ? "ok" : "ko");
            } else if (cmd == "executer") {
                int jour = 0;
                in >> punition >> jour;
                Dire(Executer(punition, jour));
            } else if (cmd == "placer") {
                in >> punition;
                Dire(Placer(punition));
            } else if (cmd == "effectuer") {
                in >> punition;
                Dire(Effectuer(punition));
            } else if (cmd == "realisation") {
                in >> punition;
                const auto r = tvl::LireEnregistrement<tvl::Punition>(punition);
                Dire(!r ? std::string("absente")
                        : std::to_string(r->Etat) + " " + (r->DateReport > 0 ? tvl::DateEnTexteCourt(tvl::TDateTime(r->DateReport)) : std::string("-")));
            } else if (cmd == "cellule") {
                std::string colonne;
                in >> punition >> colonne;
                Dire(Cellule(punition, colonne));
            } else if (cmd == "base") {
                in >> punition;
                const auto r = tvl::LireEnregistrement<tvl::Punition>(punition);
                if (!r) {
                    Dire("absente");
                    return true;
                }
                Dire((r->DateExecution > 0 ? tvl::DateEnTexteCourt(tvl::TDateTime(r->DateExecution)) : std::string("-")) + " " +
                     std::to_string(r->Lieu));
            } else {
                return false;
            }
            return true;
        },
        tvl::ActualiserListePunitions);
    essai_discipline::TerminerStationDiscipline(station);
    return 0;
}
