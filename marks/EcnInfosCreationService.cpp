/*
 * Holds a work table of service rows and turns them into text for two outputs, a modal list and a
 * printed report. ServicesCreesDefinirTable must run first; ServicesCreesAjouter then stores the
 * current service as sort positions, and the label functions look these up again for the row the
 * table's cursor is on. The dialog counts the rows and fills its report once, when it is built, so
 * rows have to be added before it opens. The printed labels live in one shared list that each fill
 * empties.
 */
#include "marks/EcnInfosCreationService.h"

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "controls/VclDessin.h"
#include "controls/VclListeTriee.h"
#include "controls/VclPanel.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/Referentiels.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/notes/TvlRelationDevoirService.h"
#include "tables/services/TvlService.h"

namespace tvl {

namespace {

TTableStockage* TableEcnInfosCreationService = nullptr;
// The table's record buffer: ServicesCreesAjouter writes the new row into it, and the label
// functions read from it the row last moved to. It is to be used only while the table exists.
ServiceCree& R_EcnInfosCreationService() { return EnregistrementCourant<ServiceCree>(TableEcnInfosCreationService); }
TFicheInfosCreationServices* OuverteEcnInfosCreationService = nullptr;
// The printout's labels, owned here (the bands do not own what is placed on them).
std::vector<std::unique_ptr<report::Label>> Etiquettes;

// Positions follow index 2, so comparing them as plain integers sorts the rows by teacher name
// without reading a name. They stay right only as long as the source table's index 2 keeps its
// order.
uint32_t PositionEcnInfosCreationService(const TUniteTable& unite, uint32_t numero) {
    return unite.Table() && numero ? StockagePositionDuRecord(unite.Table(), numero, 2) : 0;
}

// The text of the record at a name-order position, read with its table's cursor kept.
template <class Lire>
std::string ALaPosition(const TUniteTable& unite, uint32_t position, Lire lire) {
    TTableStockage* t = unite.Table();
    if (!t || position == 0) return {};
    // The returned string is built before garde is destroyed, so lire still sees the record moved
    // to, and the table's cursor goes back afterwards.
    TPositionSauvee garde(t);
    return StockageAllerALaPosition(t, 2, position) ? lire() : std::string();
}

} // namespace

void ServicesCreesDefinirTable() {
    ServicesCreesLibererTable();
    StockageCreerTable(TableEcnInfosCreationService, 0, sizeof(ServiceCree), 1);
    StockageDefinirIndex(TableEcnInfosCreationService, 1, 1, false);
    // The key part is given by its address in the table's own record buffer, so the table has to
    // be created first; 4 is the size of the uint32_t Professeur.
    StockageDefinirPartieCle(TableEcnInfosCreationService, 1, 1, &R_EcnInfosCreationService().Professeur, 4, ComparerCardinal);
}

void ServicesCreesLibererTable() {
    if (TableEcnInfosCreationService) StockageLibererTable(TableEcnInfosCreationService);
    TableEcnInfosCreationService = nullptr;
}

TTableStockage* ServicesCreesTable() { return TableEcnInfosCreationService; }

bool ServicesCreesAjouter() {
    if (!TableEcnInfosCreationService || !UniteServices().Table() || StockageNumeroRecordCourant(UniteServices().Table()) == 0) return false;
    const Service& s = ServiceCourant();
    // Zeroed and filled apart, then copied whole into the record buffer. A service with no group,
    // for example, gets Groupe 0 and later an empty group text.
    ServiceCree r{};
    r.Professeur = PositionEcnInfosCreationService(UniteProfesseurs(), s.Professeur);
    r.Classe = PositionEcnInfosCreationService(UniteClasses(), s.Classe);
    r.Groupe = PositionEcnInfosCreationService(UniteGroupes(), s.Groupe);
    r.Matiere = PositionEcnInfosCreationService(UniteMatieres(), s.Matiere);
    // A record number, unlike the four positions above, because ServicesCreesNombreDevoirs goes
    // back to the service with StockageAllerAuRecord.
    r.Service = StockageNumeroRecordCourant(UniteServices().Table());
    std::memcpy(&R_EcnInfosCreationService(), &r, sizeof r);
    return StockageAjouterRecord(TableEcnInfosCreationService);
}

uint32_t ServicesCreesNombre() { return TableEcnInfosCreationService ? StockageNombreRecords(TableEcnInfosCreationService) : 0; }

bool ServicesCreesAllerALigne(uint32_t position) { return TableEcnInfosCreationService && StockageAllerALaPosition(TableEcnInfosCreationService, 1, position); }

std::string ServicesCreesLibelleProfesseur() {
    return ALaPosition(UniteProfesseurs(), R_EcnInfosCreationService().Professeur, [] { return ProfesseurCourant().Nom.Texte(); });
}

// For a group "G1" and a class "3A" the text is "G1 < 3A"; with neither it is empty.
std::string ServicesCreesLibelleClasse() {
    const std::string classe = ALaPosition(UniteClasses(), R_EcnInfosCreationService().Classe, [] { return ClasseCourante().Nom.Texte(); });
    const std::string groupe = ALaPosition(UniteGroupes(), R_EcnInfosCreationService().Groupe, [] { return GroupeCourant().Nom.Texte(); });
    if (!groupe.empty() && !classe.empty()) return groupe + " < " + classe;
    return groupe.empty() ? classe : groupe;
}

std::string ServicesCreesLibelleMatiere() {
    return ALaPosition(UniteMatieres(), R_EcnInfosCreationService().Matiere, [] { return MatiereCourante().Libelle.Texte(); });
}

std::string ServicesCreesNombreDevoirs() {
    TTableStockage* ts = UniteServices().Table();
    if (!ts) return "0";
    TPositionSauvee garde(ts);
    // The count works on the current service, so the services table must stand on the right one
    // first; a service that cannot be reached gives "0".
    if (!StockageAllerAuRecord(ts, R_EcnInfosCreationService().Service)) return "0";
    return std::to_string(CompterDevoirsDuService(true, true, false, nullptr));
}

void ServicesCreesRemplirEtat(report::Report& etat) {
    Etiquettes.clear();
    report::Band* bande = etat.Detail();
    const auto etiquette = [&](double gauche, double haut, const std::string& texte, uint8_t style) {
        auto l = std::make_unique<report::Label>(bande);
        l->Font().SetSize(10);
        l->Font().SetStyle(style);
        l->SetCaption(texte);
        l->SetLeft(gauche);
        l->SetTop(haut);
        Etiquettes.push_back(std::move(l));
    };
    etiquette(10, 5, TraduireCle("EcnInfosCreationServiceCreesLorsFusion"), vcl::fsBold | vcl::fsUnderline);
    const double lefts[] = {15, 65, 115, 165};
    const char* titres[] = {"TvlConstProfesseur", "EcnInfosCreationServiceClasse", "TvlConstMatieres",
                            "EcnInfosCreationServiceNombreDevoirs"};
    for (int i = 0; i < 4; ++i) etiquette(lefts[i], 15, TraduireCle(titres[i]), vcl::fsBold);
    double haut = 25;
    if (TableEcnInfosCreationService) {
        // The loop moves the table's cursor because the label functions read the current row;
        // garde puts it back for the list, which reads the same table.
        TPositionSauvee garde(TableEcnInfosCreationService);
        for (bool ok = StockageAllerAuPremier(TableEcnInfosCreationService, 1); ok; ok = StockageAllerAuSuivant(TableEcnInfosCreationService, 1), haut += 5) {
            etiquette(lefts[0], haut, ServicesCreesLibelleProfesseur(), 0);
            etiquette(lefts[1], haut, ServicesCreesLibelleClasse(), 0);
            etiquette(lefts[2], haut, ServicesCreesLibelleMatiere(), 0);
            etiquette(lefts[3], haut, ServicesCreesNombreDevoirs(), 0);
        }
    }
    // Rows start at 25 and take 5 each: three rows stand at 25, 30 and 35, haut ends at 40 and the
    // band is 45 high. With no row it is 30.
    bande->SetHeight(haut + 5);
}

// ---------------------------------------------------------------- the dialog

TFicheInfosCreationServices::TFicheInfosCreationServices(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheInfosCreationServices");
    Position = vcl::TPosition::poScreenCenter;
    SetBounds(0, 0, 340, 360);
    PanelTitre = vcl::Child<TVyxPanel>(this, "PanelTitre").Bounds(0, 0, 340, 28);
    ListeInfosCreation = vcl::Child<TVyxSortedStringList>(this, "ListeInfosCreation").Bounds(4, 32, 332, 286);
    BitBtn1 = vcl::Child<vcl::TButton>(this, "BitBtn1").Bounds(244, 326, 92, 26);
    BtnPrint = vcl::Child<vcl::TButton>(this, "BtnPrint").Bounds(4, 326, 92, 26);
    BitBtn1->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrOk); };
    BtnPrint->OnClick = [this](vcl::TObject*) { BtnPrintClick(); };
    // A list row is the work-table row at its position.
    const auto aller = [this](vcl::TObject*, TListCoord c) {
        // With one heading row, list row 1 gives 1 - 1 + 1 = position 1 and row 3 gives position
        // 3. The heading row gives 0, and the floor at 0 keeps a negative result from becoming a
        // huge unsigned position.
        return ServicesCreesAllerALigne(uint32_t(std::max(0, c.Y - ListeInfosCreation->Liste->FixedRows() + 1)));
    };
    ListeInfosCreation->SurAccederAuPremier = aller;
    ListeInfosCreation->SurAvancer = aller;
    FormCreate();
}

TFicheInfosCreationServices::~TFicheInfosCreationServices() {
    // The labels stand on bands of QRInfosCreationService, a member of this form; cleared in the
    // destructor's body, they go while the report still exists.
    Etiquettes.clear();
    if (OuverteEcnInfosCreationService == this) OuverteEcnInfosCreationService = nullptr;
}

void TFicheInfosCreationServices::FormCreate() {
    SetCaption(TraduireCle("EcnInfosCreationServiceInfosFusion"));
    PanelTitre->SetCaption(TraduireCle("EcnInfosCreationServiceNouveauxServicesCrees"));
    BitBtn1->SetCaption(TraduireCle("TvlConstOK"));
    BtnPrint->SetCaption(TraduireCle("TvlConstImprimer"));
    auto* l = ListeInfosCreation;
    l->SupprimerColonnes();
    l->Liste->SetFixedRows(1);
    const auto titre = [](const std::string& cle) {
        return [cle](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = liste->FixedColor();
            c.FillRect(r);
            c.Font.SetStyle(vcl::fsBold);
            DessinerTexteCellule(c, r, 5, 1, TraduireCle(cle), vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
        };
    };
    const auto cellule = [](std::string (*texte)()) {
        return [texte](TVyxCustomList* liste, int, int, vcl::TRect& r, TListVyxDrawState) {
            auto& c = liste->Canvas();
            c.Brush.Color = vcl::clWhite;
            c.FillRect(r);
            c.Font.SetStyle(0);
            // The text functions read the record buffer without testing the work table, so the
            // test is made here and a missing table draws an empty cell.
            DessinerTexteCellule(c, r, 2, 0, TableEcnInfosCreationService ? texte() : std::string(),
                                 vcl::DT_LEFT | vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_VCENTER);
        };
    };
    l->AjouterColonne("1", 80, titre("TvlConstProfesseur"), nullptr, cellule(ServicesCreesLibelleProfesseur), nullptr, "");
    l->AjouterColonne("2", 60, titre("EcnInfosCreationServiceClasse"), nullptr, cellule(ServicesCreesLibelleClasse), nullptr, "");
    l->AjouterColonne("3", 130, titre("TvlConstMatiere"), nullptr, cellule(ServicesCreesLibelleMatiere), nullptr, "");
    l->AjouterColonne("4", 42, titre("EcnInfosCreationServiceNbDevoirs"), nullptr, cellule(ServicesCreesNombreDevoirs), nullptr, "");
    l->Liste->SetRowCount(int(ServicesCreesNombre()) + l->Liste->FixedRows());

    // The printout: the date and the page on the header, the lines on the main band.
    Etiquettes.clear();
    QRInfosCreationService.PageHeader()->SetHeight(8);
    auto entete = std::make_unique<report::Label>(QRInfosCreationService.PageHeader());
    entete->Font().SetSize(8);
    entete->AlignToBand = true;
    entete->Align = report::Alignment::RightJustify;
    entete->SetCaption(DateEnTexteCourt(Maintenant()) + " " + TraduireCle("EcnInfosCreationServicePage1"));
    QRInfosCreationService.PageFooter()->SetHeight(8);
    ServicesCreesRemplirEtat(QRInfosCreationService);
    // Handed over last: ServicesCreesRemplirEtat empties Etiquettes as it starts and would destroy
    // the header label if it were already there.
    Etiquettes.push_back(std::move(entete));
}

void TFicheInfosCreationServices::BtnPrintClick() { QRInfosCreationService.Print(); }

void OuvrirInfosCreationServices() {
    if (OuverteEcnInfosCreationService) OuverteEcnInfosCreationService->Close();
    // The form lives on the stack for the length of ShowModal; its destructor resets the pointer
    // taken on the next line.
    TFicheInfosCreationServices fiche;
    OuverteEcnInfosCreationService = &fiche;
    fiche.ShowModal();
}

void InitialiserInfosCreationService() { TableEcnInfosCreationService = nullptr; }

void FinaliserInfosCreationService() {
    ServicesCreesLibererTable();
    Etiquettes.clear();
}

} // namespace tvl
