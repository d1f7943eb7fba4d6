/*
 * Shows, for one chosen day, how many pupils are registered, how many are absent and how many
 * meals to prepare, at midday and in the evening. The constructor builds the two panels and leaves
 * their values blank; they are filled once a date has been picked by double-clicking the date
 * field. The counts come from the table code as ready texts, asked for by meal and date. A command
 * registered with the application's shell opens the dialog modally.
 */
#include "schoollife/absence/EcnAffGestionDemiPension.h"

#include <cmath>
#include <string>

#include "controls/AdministrationPourEcrans.h"
#include "controls/RegistreCoquille.h"
#include "controls/VclPanel.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "print/dialogs/ChoixDate.h"
#include "tables/temps/CalendrierAnnee.h"
#include "tables/viescolaire/TvlAffGestionDemiPension.h"
#include "basefile/OuvertureBase.h"
#include "schoollife/absence/OngletAbsences.h"

namespace tvl {

namespace {

// The position in these arrays carries meaning: 0 is midday and 1 evening, and the three value
// rows must stay in the order in which ActualiserAffichageGestionDemiPension fills them.
constexpr const char* kClesRepasDemiPension[2] = {"EcnGestionDemiPensionMidi", "EcnGestionDemiPensionSoir"};
constexpr const char* kClesValeursDemiPension[3] = {"EcnGestionDemiPensionInscrits", "EcnGestionDemiPensionAbsents",
                                                     "EcnGestionDemiPensionRepasAPreparer"};

TVyxPanel* PanneauDemiPension(QWidget* parent, const std::string& nom, int x, int y, int l, int h) {
    TVyxPanel* p = vcl::Child<TVyxPanel>(parent, nom);
    p->SetBounds(x, y, l, h);
    return p;
}

} // namespace

TFicheGestionDemiPension::TFicheGestionDemiPension(QWidget* owner) : vcl::TForm(owner) {
    setObjectName("FicheGestionDemiPension");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poMainFormCenter;
    SetBounds(0, 0, 460, 250);
    PanelTitreGestionDemiPension = PanneauDemiPension(this, "PanelTitreGestionDemiPension", 8, 8, 444, 34);
    LabelTitre = vcl::Child<vcl::TLabel>(PanelTitreGestionDemiPension, "LabelTitreGestionDemiPension");
    LabelTitre->Font().SetStyle(vcl::fsBold);
    LabelTitre->SetBounds(8, 8, 220, 18);
    DTDate = PanneauDemiPension(PanelTitreGestionDemiPension, "DTDate", 232, 5, 200, 24);
    DTDate->SetBevelOuter(TBevelCut::bvLowered);
    DTDate->SetAlignment(vcl::TAlignment::taLeftJustify);
    DTDate->SetColor(vcl::clWhite);
    DTDate->OnDblClick = [this](vcl::TObject*) { DTDateDblClick(); };
    for (int repas = 0; repas < 2; ++repas) {
        // The second panel starts at 8 + 226 = 234, which leaves a gap of 8 after the first one,
        // 218 wide.
        TVyxPanel* p = PanneauDemiPension(this, repas == 0 ? "PanelMidi" : "PanelSoir", 8 + repas * 226, 50, 218, 190);
        PanelRepas[size_t(repas)] = p;
        vcl::TLabel* titre = vcl::Child<vcl::TLabel>(p, repas == 0 ? "LabelMidi" : "LabelSoir");
        titre->Font().SetStyle(vcl::fsBold);
        titre->SetCaption(TraduireCle(kClesRepasDemiPension[repas]));
        titre->SetBounds(8, 8, 200, 18);
        for (int v = 0; v < 3; ++v) {
            // The suffix is the meal followed by the row, so "Valeur12" is the evening's meals to
            // prepare.
            const std::string suffixe = std::to_string(repas) + std::to_string(v);
            vcl::TLabel* l = vcl::Child<vcl::TLabel>(p, "LabelValeur" + suffixe);
            l->SetCaption(TraduireCle(kClesValeursDemiPension[v]));
            l->SetBounds(8, 44 + v * 46, 130, 18);
            TVyxPanel* valeur = PanneauDemiPension(p, "Valeur" + suffixe, 140, 38 + v * 46, 68, 28);
            valeur->SetBevelOuter(TBevelCut::bvLowered);
            valeur->SetColor(vcl::clWhite);
            valeur->Font().SetStyle(vcl::fsBold);
            Valeurs[size_t(repas)][size_t(v)] = valeur;
        }
    }
    // This has to come last, since FormCreate writes to the labels and panels made above.
    FormCreate();
}

void TFicheGestionDemiPension::FormCreate() {
    SetCaption(TraduireCle("EcnGestionDemiPensionTitre"));
    const CalendrierBase c = LireCalendrier();
    // The time of day is dropped so that the last day of the year still counts as inside: 45000.6
    // becomes 45000. Outside the school year, the first day is taken instead.
    const double aujourdhui = std::floor(double(Maintenant()));
    DateChoisie = aujourdhui < c.PremierJour || aujourdhui > c.DernierJour ? c.PremierJour : aujourdhui;
    LabelTitre->SetCaption(TraduireCle("EcnGestionDemiPensionControleJournalierDu"));
    DTDate->SetCaption("");
    for (auto& repas : Valeurs)
        for (TVyxPanel* v : repas) v->SetCaption("");
}

void TFicheGestionDemiPension::DTDateDblClick() {
    const CalendrierBase c = LireCalendrier();
    // The calendar is read again at each double-click, so the remembered date is checked against
    // its present limits before it is proposed.
    TDateTime date(DateChoisie < c.PremierJour || DateChoisie > c.DernierJour ? c.PremierJour : DateChoisie);
    // The date chooser is given the top right corner of the date field, in screen coordinates.
    const QPoint p = DTDate->mapToGlobal(QPoint(DTDate->width(), 0));
    // If no date is chosen, the remembered date, the text and the counts all stay as they were.
    if (!ChoisirDate(TraduireCle("EcnGestionDemiPensionDate"), vcl::TPoint{p.x(), p.y()}, date, TDateTime(c.PremierJour),
                     TDateTime(c.DernierJour), 0))
        return;
    DateChoisie = std::trunc(double(date));
    std::string texte = " " + FormaterDateHeure("dd/mm/yyyy", TDateTime(DateChoisie));
    // A closed day is only marked in the text; its counts are still asked for and shown.
    if (EstJourFermeDemiPension(DateChoisie)) texte += " (" + TraduireCle("EcnGestionDemiPensionFerme") + ")";
    DTDate->SetCaption(texte);
    ActualiserAffichageGestionDemiPension(DateChoisie);
}

void TFicheGestionDemiPension::ActualiserAffichageGestionDemiPension(double date) {
    for (int repas = 0; repas < 2; ++repas) {
        Valeurs[size_t(repas)][0]->SetCaption(TexteInscritsRepas(repas, date));
        Valeurs[size_t(repas)][1]->SetCaption(TexteAbsentsRepas(repas, date));
        Valeurs[size_t(repas)][2]->SetCaption(TexteRepasAPreparer(repas, date));
    }
}

void OuvrirGestionDemiPension() {
    // The form lives for the length of this call, so a date picked in one opening is not kept for
    // the next.
    TFicheGestionDemiPension f;
    f.ShowModal();
}

void InscrireGestionDemiPension() {
    TCommandeCoquille c;
    c.Id = "CmdGestionPrevisionnelleRepas";
    c.Libelle = "EcnGestionDemiPensionCommande";
    c.Menu = "MenuAffichage";
    c.Ordre = 620;
    // Onglets is a mask with one bit per tab, and here the school life tab alone is set.
    c.Onglets = 1u << kOngletVieScolaire;
    c.Executer = [](int32_t) { OuvrirGestionDemiPension(); };
    // The loaded base is tested first, so the access right is not asked for while no base is open.
    c.Active = [] { return BaseChargee() && AdministrationEcrans.AutoriseAccesAbsencesEleve(); };
    RegistreCoquille().AjouterCommande(std::move(c));
}

} // namespace tvl
