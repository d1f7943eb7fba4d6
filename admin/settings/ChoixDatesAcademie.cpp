/*
 * Fills the calendar of days off with national public holidays and the school holidays of a chosen
 * academy, and provides the dialog that collects that choice. The dialog keeps its button in step
 * with the data available for the current year, then hands the two options to
 * AffecterDatesAcademie. That function puts its questions first, then does the writing under one
 * table hook inside a waiting window: optional clearing, public holidays, school holidays, and a
 * final merge. Public holidays extend or join neighbouring periods where they can, so the order of
 * the steps and the table's current record both matter. The base is marked modified only if the
 * periods differ from a picture taken beforehand.
 */
#include "admin/settings/ChoixDatesAcademie.h"

#include <QComboBox>
#include <QGroupBox>
#include <string>
#include <tuple>
#include <vector>

#include "admin/parameters/Parametres.h"
#include "controls/LiensCoquille.h"
#include "controls/Patience.h"
#include "controls/VclBtns.h"
#include "controls/VclDialogue.h"
#include "dialogs/FicPanelVYXMessage.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "platform/windows/CodePages.h"
#include "recordstore/ConsultationReseau.h"
#include "recordstore/FichierBasePourDonnees.h"
#include "tables/temps/CalendrierScolaire.h"
#include "tables/temps/TvlJoursFeries.h"
#include "tables/UniteTable.h"

namespace tvl {

// Still points to the last dialog after it has closed; ChoisirDatesAcademie disposes of that one
// before building the next.
TFicheChoixDatesAcademie* FicheChoixDatesAcademie = nullptr;

namespace {

TTableStockage* Table() { return UniteJoursFeries().Table(); }

// A copy of one period as whole day numbers, both ends included. It stays readable while the
// table's current record moves or is deleted.
struct PeriodeAcademie {
    uint32_t Numero;
    int32_t Debut, Fin;
};

// Les périodes de la base dans l'ordre des numéros.
std::vector<PeriodeAcademie> PeriodesBase() {
    std::vector<PeriodeAcademie> p;
    ParcourirNumeros(Table(), [&p] {
        const JourFerie& r = JourFerieCourant();
        p.push_back({StockageNumeroRecordCourant(Table()), NumeroJour(r.DateDebut), NumeroJour(r.DateFin)});
        return false;
    });
    return p;
}

// Moves the table's current record, on which JourFerieCourant, ModifierJourFerie and
// SupprimerJourFerie then act. It has to succeed before any of them is used for a given number; on
// false the callers must not touch the record.
bool AllerA(uint32_t numero) { return StockageAllerAuRecord(Table(), numero); }

// La question des jours fériés quand la base a déjà des périodes : Faux si refusée.
bool DemanderJoursFeries(bool& effacerAvant) {
    // Preselects the first choice. After a refusal the value is still true, so the caller must
    // test the result before using it.
    effacerAvant = true;
    return ConfirmerCalculJoursFeries(TraduireCle("EcnParametreCalculJoursFeriesVoulezVous") + " :",
                                      TraduireCle("EcnParametreMessage1CalculJoursFeries") + ".",
                                      TraduireCle("EcnParametreMessage2CalculJoursFeries") + ".", true,
                                      effacerAvant) == vcl::mrYes;
}

// Les jours fériés des 364 jours qui suivent la première date, sans question ; l'appelant tient le
// crochet.
void AjouterJoursFeries(double premiere, bool effacerAvant) {
    if (effacerAvant) SupprimerJoursFeries();
    const int32_t debut = NumeroJour(premiere);
    // No real year equals -1, so the first day loads the holiday table. It is loaded again when
    // the loop crosses 1 January, since 364 days usually span two calendar years.
    int32_t anneeFeries = -1;
    std::array<TDateTime, 13> feries{};
    // The end is excluded: from day 1000 the last one examined is 1363, which makes 52 whole
    // weeks.
    for (int32_t n = debut; n < debut + 364; ++n) {
        int32_t a, m, j;
        DecoderDate(n, a, m, j);
        if (a != anneeFeries) {
            anneeFeries = a;
            feries = JoursFeriesNationaux(a);
        }
        bool ferie = false;
        for (TDateTime f : feries) ferie = ferie || NumeroJour(f) == n;
        if (!ferie) continue;
        const double jour = n;
        if (UniteJoursFeries().Compter() == 0) {
            CreerJourFerie(jour, jour);
            continue;
        }
        // Read again for each holiday, because the previous one may have created, stretched or
        // removed a record.
        const std::vector<PeriodeAcademie> periodes = PeriodesBase();
        bool dedans = false;
        for (const PeriodeAcademie& p : periodes) dedans = dedans || (p.Debut <= n && n <= p.Fin);
        // A holiday already covered by a period adds nothing, which also makes a second run
        // without clearing harmless to the existing periods.
        if (dedans) continue;
        // La première période, dans l'ordre des numéros, qui commence le lendemain ou finit la veille.
        const PeriodeAcademie* voisine = nullptr;
        bool apres = false;
        for (const PeriodeAcademie& p : periodes) {
            if (p.Debut - 1 == n) {
                voisine = &p, apres = true;
                break;
            }
            if (p.Fin + 1 == n) {
                voisine = &p, apres = false;
                break;
            }
        }
        // With no adjoining period, or if its record can't be reached, the holiday becomes a
        // one-day period of its own.
        if (!voisine || !AllerA(voisine->Numero)) {
            CreerJourFerie(jour, jour);
            continue;
        }
        // Works on a copy: one bound moves to the holiday, the start if the period follows it, the
        // end if it precedes it, and the record is written back whole.
        JourFerie r = JourFerieCourant();
        (apres ? r.DateDebut : r.DateFin) = jour;
        ModifierJourFerie(r);
        // Le jour comblait un écart d'un jour : l'autre période est absorbée.
        for (const PeriodeAcademie& autre : periodes) {
            // Example: periods 10 to 12 and 14 to 16, holiday 13. If the first has the lower
            // number, it becomes 10 to 13; the other starts at 14, so it is deleted and its end,
            // 16, is carried over, giving a single period 10 to 16.
            if (autre.Numero == voisine->Numero || (apres ? autre.Fin != n - 1 : autre.Debut != n + 1)) continue;
            const double borne = apres ? autre.Debut : autre.Fin;
            if (!AllerA(autre.Numero)) break;
            SupprimerJourFerie();
            // The deletion acted on the other record, so the kept one must be selected again
            // before its bound is changed.
            if (!AllerA(voisine->Numero)) break;
            if (apres) ModifierDateDebutJourFerie(borne);
            else ModifierDateFinJourFerie(borne);
            break;
        }
    }
}

// L'année de la table des vacances et la zone qu'a l'académie cette année-là.
std::vector<PeriodeConges> VacancesAcademie(int academie, double premiere, double borne) {
    // An academy index outside the table, such as the -1 of an empty selection, gives no holidays
    // instead of reading out of bounds.
    if (academie < 0 || academie >= NB_ACADEMIES) return {};
    const int32_t y = AnneeTableVacances(Academies()[size_t(academie)].Zone, premiere, borne);
    return DonnerVacancesScolaires(y, ZoneAcademie(academie, y));
}

} // namespace

// Returns the button pressed and changes supprimerAvant only on Yes. On entry supprimerAvant says
// which box starts ticked. The form f owns the boxes that the handlers read by reference, so it
// must live until the message has been answered.
int ConfirmerCalculJoursFeries(const std::string& titre, const std::string& texteChoix1, const std::string& texteChoix2,
                               bool interactif, bool& supprimerAvant) {
    TFichePanelVYXMessage f;
    DescriptionsCases d{};
    // deux cases qui n'en font qu'une : le premier choix tient exactement quand la première est cochée
    d[0] = {texteChoix1, [&f](vcl::TObject*) {
                // The descriptions count from 0 but CasesACocher from 1. Each handler clears the
                // other box only when its own is ticked, so both can end up empty; that case reads
                // as the second choice.
                if (f.CasesACocher[1]->Checked()) f.CasesACocher[2]->SetChecked(false);
            },
            supprimerAvant};
    d[1] = {texteChoix2, [&f](vcl::TObject*) {
                if (f.CasesACocher[2]->Checked()) f.CasesACocher[1]->SetChecked(false);
            },
            !supprimerAvant};
    TVyxPanel* panel = f.CreerPanelVYXMessageAvecCheckBox(titre, "", d, 2, false, true, 418, 90, 418);
    const int resultat = AfficherMessage(interactif, "", " ", gmConfirmation, mbOui | mbNon, panel);
    if (resultat == vcl::mrYes) supprimerAvant = f.CasesACocher[1]->Checked();
    return resultat;
}

bool CalculerJoursFeriesNationaux() {
    // refusé avant la question : en consultation, la réponse ne servirait à rien
    if (ReseauRefuserChangement()) return false;
    // Stays false when the table is empty: no question is asked and there is nothing to clear.
    bool effacer = false;
    // la question d'abord : le crochet n'attend pas la réponse de l'utilisateur
    if (UniteJoursFeries().Compter() > 0 && !DemanderJoursFeries(effacer)) return false;
    TCrochetTable crochet;
    AjouterJoursFeries(PremiereDate(), effacer);
    return true;
}

namespace {

// Les périodes fériées telles qu'elles sont, pour savoir si le travail en a changé une.
std::vector<std::tuple<double, double, std::string>> ImageJoursFeries() {
    // Holds dates and labels but no record numbers, so periods deleted and recreated identically
    // count as unchanged.
    std::vector<std::tuple<double, double, std::string>> image;
    JoursFeriesParcourir(
        [](void* d) {
            const JourFerie& r = JourFerieCourant();
            static_cast<std::vector<std::tuple<double, double, std::string>>*>(d)->emplace_back(r.DateDebut, r.DateFin,
                                                                                             r.Libelle.Texte());
            return false;
        },
        &image);
    return image;
}

} // namespace

// False means refused at the start or cancelled at the first question, with nothing written. True
// means the run went to its end, even if no period changed.
bool AffecterDatesAcademie(int academie, bool feriesNationaux, bool vacancesZone) {
    if (ReseauRefuserChangement()) return false;
    const double premiere = PremiereDate(), derniere = DerniereDate();
    const std::vector<PeriodeConges> vacances = VacancesAcademie(academie, premiere, DateNotationFin());
    const bool avecPeriodes = UniteJoursFeries().Compter() > 0;
    // Toutes les questions avant le travail, qui se fait sous la fenêtre d'attente.
    bool effacer = false;
    // Yes clears the existing periods first, No keeps them, and any other answer abandons
    // everything.
    if (!vacances.empty() && avecPeriodes) {
        const int r = AfficherMessage(true, TraduireCle("EcnChoixDatesAcademieVyxRecalculeLesJoursFeries"), "",
                                      gmConfirmation, mbOui | mbNon | mbAnnuler);
        if (r != vcl::mrYes && r != vcl::mrNo) return false;
        effacer = r == vcl::mrYes;
    }
    bool appliquer = vacancesZone && !vacances.empty();
    bool effacerAvantFeries = false;
    if (feriesNationaux) {
        // refuser les jours fériés, c'est aussi renoncer aux vacances de la zone
        appliquer = !avecPeriodes || effacer || DemanderJoursFeries(effacerAvantFeries);
    }
    // Must be taken before the work starts, as it is the reference for the comparison at the end.
    const auto avant = ImageJoursFeries();
    // The lambda uses local variables by reference and the comparison below reads its outcome, so
    // the work has to be finished when this call returns.
    PatienterPendantProcedure(TraduireCle("EcnChoixDatesAcademieCalculEnCours"), [&] {
        // un seul crochet : les autres postes voient le calendrier refait d'un coup
        TCrochetTable crochet;
        if (effacer) SupprimerJoursFeries();
        // Public holidays go in before school holidays, so that the test on each school holiday
        // already sees them. If the first question already cleared the table, the second was not
        // asked and effacerAvantFeries is still false.
        if (feriesNationaux && appliquer) AjouterJoursFeries(premiere, effacerAvantFeries);
        // Leaves only the lambda; the comparison with the earlier picture still takes place.
        if (!appliquer) return;
        if (vacancesZone && !vacances.empty()) {
            for (int32_t n = NumeroJour(premiere); n <= NumeroJour(derniere); ++n) {
                for (const PeriodeConges& e : vacances) {
                    // Both bounds are excluded: a holiday with Debut 100 and Fin 103 gives days
                    // 101 and 102. Each day is created as its own one-day period, and the merge is
                    // called once they all exist.
                    if (NumeroJour(e.Debut) >= n || n >= NumeroJour(e.Fin)) continue;
                    // un jour déjà en congé n'est pas doublé d'une période qui le recouvrirait
                    if (!EstDansJourFerie(n)) CreerJourFerie(n, n);
                    break;
                }
            }
        }
        FusionnerJoursFeries();
    });
    // rien d'appliqué (jours fériés refusés, pas de vacances pour l'année) : la base reste telle quelle
    if (ImageJoursFeries() != avant) FichierBaseDonnees.MarquerBaseModifiee();
    return true;
}

TFicheChoixDatesAcademie::TFicheChoixDatesAcademie(QWidget* owner) : vcl::TForm(owner) {
    SetName("FicheChoixDatesAcademie");
    SetBorderStyle(vcl::TFormBorderStyle::bsDialog);
    Position = vcl::TPosition::poScreenCenter;
    SetCaption(TraduireCle("EcnChoixDatesAcademieTitre"));
    SetBounds(0, 0, 372, 286);

    MemoCommentaire = vcl::Child<vcl::TMemo>(this, "MemoCommentaire");
    MemoCommentaire->SetReadOnly(true);
    MemoCommentaire->setFocusPolicy(Qt::NoFocus);
    MemoCommentaire->SetText(TraduireCle("EcnChoixDatesAcademieCommentaire"));
    MemoCommentaire->SetBounds(8, 8, 356, 44);

    GroupBoxAcademie = vcl::Child<QGroupBox>(this, "GroupBoxAcademie")
            .Text(win::ToQString(" " + TraduireCle("EcnChoixDatesAcademieChoixAcademie") + " "))
            .Bounds(8, 60, 356, 58);
    ComboBoxAcademie = vcl::Child<QComboBox>(GroupBoxAcademie, "ComboBoxAcademie");
    ComboBoxAcademie->setEditable(false);
    ComboBoxAcademie->setMaxVisibleItems(16);
    ComboBoxAcademie->setGeometry(12, 22, 332, 24);

    GroupBoxDates = vcl::Child<QGroupBox>(this, "GroupBoxDates")
            .Text(win::ToQString(" " + TraduireCle("EcnChoixDatesAcademieDatesAAffecter") + " "))
            .Bounds(8, 126, 356, 80);
    CheckBoxFeriesNationaux = vcl::Child<vcl::TCheckBox>(GroupBoxDates, "CheckBoxFeriesNationaux")
            .Caption(TraduireCle("EcnChoixDatesAcademieFeriesNationaux"))
            .Bounds(12, 22, 332, 22);
    CheckBoxFeriesNationaux->SetChecked(true);
    CheckBoxVacancesZone = vcl::Child<vcl::TCheckBox>(GroupBoxDates, "CheckBoxVacancesZone")
            .Caption(TraduireCle("EcnChoixDatesAcademieVacancesZone"))
            .Bounds(12, 48, 332, 22);
    CheckBoxVacancesZone->SetChecked(true);

    BtnAnnuler = vcl::Child<TVyxSpeedButton>(this, "BtnAnnuler").Caption(TraduireCle("EcnChoixDatesAcademieAnnuler"));
    BtnAnnuler->Cancel = true;
    // Cancel closes through its ModalResult, whereas the other button has none: its handler must
    // do the work before setting the result.
    BtnAnnuler->ModalResult = vcl::mrCancel;
    BtnAnnuler->SetBounds(180, 220, 88, 26);
    BtnValider = vcl::Child<TVyxSpeedButton>(this, "BtnValider").Caption(TraduireCle("EcnChoixDatesAcademieValider"));
    BtnValider->Default = true;
    BtnValider->SetBounds(276, 220, 88, 26);
    BtnValider->OnClick = [this](vcl::TObject*) { BtnValiderClick(); };

    // la liste remplie avant de suivre ses changements
    for (const auto& a : Academies()) ComboBoxAcademie->addItem(win::ToQString(a.Nom));
    ComboBoxAcademie->setCurrentIndex(0);
    QObject::connect(ComboBoxAcademie, &QComboBox::currentIndexChanged, this, [this](int) { MettreAJourFiche(); });
    // Qt emits clicked for a user's action and not for setChecked, so a box unticked by the code
    // doesn't come back through these handlers.
    QObject::connect(CheckBoxFeriesNationaux, &QCheckBox::clicked, this, [this](bool) { MettreAJourFiche(); });
    // à la souris comme au clavier : une case cochée sans données ne doit pas rester cochée
    QObject::connect(CheckBoxVacancesZone, &QCheckBox::clicked, this, [this](bool) { CheckBoxVacancesZoneMouseUp(); });
    MettreAJourFiche();
    ComboBoxAcademie->setFocus(Qt::OtherFocusReason);
}

int TFicheChoixDatesAcademie::Academie() const { return ComboBoxAcademie->currentIndex(); }

// Returns 0 without a valid selection. The zone is looked up for the current school year, since an
// academy's zone can depend on the year.
uint8_t TFicheChoixDatesAcademie::Zone() const {
    const int a = Academie();
    if (a < 0 || a >= NB_ACADEMIES) return 0;
    return ZoneAcademie(a, AnneeTableVacances(Academies()[size_t(a)].Zone, PremiereDate(), DerniereDate()));
}

// Brings the dialog to a valid state after a change of selection. The school holiday box is
// unticked without a message if the zone has no data, and it is never ticked again here, even when
// the user goes back to an academy that has some. The button then needs either that box with an
// academy, or the public holidays alone.
void TFicheChoixDatesAcademie::MettreAJourFiche() {
    if (CheckBoxVacancesZone->Checked() && !VacancesZoneDisponibles(Zone(), PremiereDate(), DerniereDate()))
        CheckBoxVacancesZone->SetChecked(false);
    const bool zone = CheckBoxVacancesZone->Checked();
    BtnValider->SetEnabled((zone && Academie() >= 0) || (!zone && CheckBoxFeriesNationaux->Checked()));
}

// Here the user has just ticked the box, so the refusal is explained by a message. The box is
// cleared first, so the update that follows finds it unticked and only recomputes the button.
void TFicheChoixDatesAcademie::CheckBoxVacancesZoneMouseUp() {
    if (CheckBoxVacancesZone->Checked() && !VacancesZoneDisponibles(Zone(), PremiereDate(), DerniereDate())) {
        CheckBoxVacancesZone->SetChecked(false);
        AfficherMessage(true, TraduireCle("EcnChoixDatesAcademieVacancesNonDisponibles"), "", gmInformation, mbOK);
    }
    MettreAJourFiche();
}

void TFicheChoixDatesAcademie::BtnValiderClick() {
    if (!BtnValider->Enabled()) return;
    // The dialog closes with mrOk even when a question was cancelled; Applique is what tells the
    // two cases apart, hence the double test in ChoisirDatesAcademie.
    Applique = AffecterDatesAcademie(Academie(), CheckBoxFeriesNationaux->Checked(), CheckBoxVacancesZone->Checked());
    SetModalResult(vcl::mrOk);
}

bool ChoisirDatesAcademie(QWidget*) {
    // The previous dialog is deleted only if it was still registered as open; otherwise the
    // pointer is just dropped.
    if (FicheChoixDatesAcademie && DesinscrireFicheOuverte(FicheChoixDatesAcademie)) delete FicheChoixDatesAcademie;
    FicheChoixDatesAcademie = nullptr;
    auto* f = new TFicheChoixDatesAcademie();
    FicheChoixDatesAcademie = f;
    // The result is read before the dialog is registered. The dialog is not deleted here: the
    // register receives the address of the global pointer along with it.
    const bool valide = f->ShowModal() == vcl::mrOk && f->Applique;
    InscrireFicheOuverte(f, &FicheChoixDatesAcademie);
    return valide;
}

} // namespace tvl
