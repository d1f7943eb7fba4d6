// Le choix de période des écrans de la vie scolaire et la fenêtre de consultation d'un utilisateur
// limité aux semaines autour de la semaine courante.
#include "dialogs/PeriodeAbsence.h"

#include <algorithm>
#include <cmath>

#include "basefile/OuvertureBase.h"
#include "controls/EcranAncre.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/LiensCoquille.h"
#include "controls/VclSaisie.h"
#include "controls/VieScolairePourEcrans.h"
#include "foundation/DateHeure.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Builder.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/structure/SelectionPeriodes.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/structure/TvlClasses.h"
#include "tables/personnes/TvlRelationClasseEleve.h"

namespace tvl {

using namespace vcl;

TFichePeriodeAbsence* FichePeriodeAbsence = nullptr;
bool PanelPeriodeAbsenceAncre = false;
PeriodeDates PeriodeConsultationAbsences;

const char* const kTextesPeriodeAbsence[10] = {
    "Aujourd'hui", "Semaine pr\xE9" "c\xE9" "dente", "Semaine en cours", "Mois en cours", "Ann\xE9" "e compl\xE8" "te",
    "Trimestre 1", "Trimestre 2", "Trimestre 3", "Semestre 1", "Semestre 2"};

namespace {

const char* const kMois[12] = {"janvier", "f\xE9vrier", "mars",    "avril",   "mai",      "juin",
                               "juillet", "ao\xFBt",    "septembre", "octobre", "novembre", "d\xE9" "cembre"};

double Y0() { return LireCalendrier().PremierJour; }
double Y1() { return LireCalendrier().DernierJour; }
double AujourdhuiPeriodeAbsence() { return std::trunc(AujourdhuiPeriodes ? AujourdhuiPeriodes() : Maintenant()); }

bool ConsultationLimitee() {
    return ModeAcces == kAccesConsultation && AdministrationEcrans.EstAccesAbsencesLimiteSemaine() &&
           !AdministrationEcrans.AutoriseAccesToutesAbsences();
}

// Un professeur connecté dont le profil n'ouvre pas toutes les absences, hors des écrans dont les
// périodes ne sont pas des périodes d'absence.
bool EnseignantRestreint() {
    return ModeEnseignant() && AutorisationProfConsulterToutesAbsences(ProfesseurConnecte) == 0 &&
           !VieScolaireEcrans.EcranHorsAbsencesAncre();
}
bool EnseignantLimiteSemaines() { return EnseignantRestreint() && AutorisationProfAbsencesParSemaine(ProfesseurConnecte) != 0; }
bool EnseignantSansDroitAbsences() { return EnseignantRestreint() && AutorisationProfAbsencesParSemaine(ProfesseurConnecte) == 0; }

// Les bornes par défaut de la base pour les périodes nommées 1 à 5.
PeriodeDates PeriodeParDefaut(int numero) {
    const CalendrierBase c = LireCalendrier();
    switch (numero) {
    case 1: return {c.PremierJour, c.Bornes[0] - 1};
    case 2: return {c.Bornes[0], c.Bornes[1] - 1};
    case 3: return {c.Bornes[1], c.Bornes[2]};
    case 4: return {c.PremierJour, c.Bornes[3] - 1};
    default: return {c.Bornes[3], c.Bornes[4]};
    }
}

PeriodeDates PeriodeDeFonction(int indice) {
    PeriodeDates p;
    switch (indice) {
    case 0: JourCourant(p.Debut, p.Fin); break;
    case 1: SemainePrecedente(p.Debut, p.Fin); break;
    case 2: SemaineCourante(p.Debut, p.Fin); break;
    case 3: MoisCourant(p.Debut, p.Fin); break;
    default: AnneeScolaire(p.Debut, p.Fin); break;
    }
    return p;
}

PeriodeDates PeriodeDeClasse(uint32_t classe, int numero) {
    PeriodeDates p;
    LireDatesPeriodeClasse(classe, uint32_t(numero), p.Debut, p.Fin);
    return p;
}

int Mois(double d) {
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    return m;
}

double DernierDuMois(double d) {
    int32_t a, m, j;
    DecoderDate(d, a, m, j);
    return EncoderDate(a, m, JoursDuMois(a, m));
}

bool EstMoisComplet(double debut, double fin) {
    int32_t a1, m1, j1, a2, m2, j2, ay0, my0, jy0, ay1, my1, jy1;
    DecoderDate(debut, a1, m1, j1);
    DecoderDate(fin, a2, m2, j2);
    if (a1 != a2 || m1 != m2) return false;
    DecoderDate(Y0(), ay0, my0, jy0);
    DecoderDate(Y1(), ay1, my1, jy1);
    const bool premier = j1 == 1, dernier = j2 == JoursDuMois(a2, m2);
    return (m1 == my0 && j1 == jy0 && dernier) || (m2 == my1 && j2 == jy1 && premier) || (premier && dernier);
}

int RangMoisDansAnnee(double d) {
    const int r = Mois(d) - Mois(Y0());
    return r < 0 ? r + 12 : r;
}

} // namespace

std::string TexteMoisAnnee(double date) {
    int32_t a, m, j;
    DecoderDate(date, a, m, j);
    std::string t = kMois[m - 1];
    t[0] = char(t[0] - 'a' + 'A');
    return t + " " + std::to_string(a);
}

TFichePeriodeAbsence::TFichePeriodeAbsence(QWidget* owner) : TForm(owner) {
    SetName("FichePeriodeAbsence");
    SetBounds(0, 0, 410, 36);
    TFont gras;
    gras.SetName("Arial");
    gras.SetStyle(fsBold);

    PanelPeriodeAbsence = vcl::Child<TVyxPanel>(this, "PanelPeriodeAbsence");
    PanelPeriodeAbsence->SetBevelOuter(TBevelCut::bvNone);
    PanelPeriodeAbsence->SetBounds(0, 0, 410, 36);
    PanelPeriodeAbsence->SetAlign(TAlign::alClient);

    auto libelle = [&](const char* nom, const char* texte, int l, int t, int w) {
        auto* x = new TLabel(PanelPeriodeAbsence);
        x->SetName(nom);
        x->SetFont(gras);
        x->Font().SetColor(clWhite);
        x->SetBounds(l, t, w, 20);
        x->SetCaption(texte);
        return x;
    };
    LabelPeriode = libelle("LabelPeriode", "P\xE9riode", 10, 7, 48);
    ComboPeriode = vcl::Child<TListeCalendrier>(PanelPeriodeAbsence, "ComboPeriode");
    ComboPeriode->ItemHeight = 14;
    ComboPeriode->SetFont(gras);
    ComboPeriode->SetBounds(68, 7, 125, 20);
    ComboPeriode->OnChange = [this](TObject*) {
        if (!enRemplissage_) ComboPeriodeChange();
    };
    LabelDu = libelle("LabelDu", "du", 198, 8, 21);
    SaisieDateDebut = vcl::Child<TSaisieDate>(PanelPeriodeAbsence, "SaisieDateDebut").Bounds(219, 7, 83, 22);
    SaisieDateDebut->SetDropDown(true);
    LabelAu = libelle("LabelAu", "au", 304, 8, 18);
    SaisieDateFin = vcl::Child<TSaisieDate>(PanelPeriodeAbsence, "SaisieDateFin").Bounds(323, 7, 84, 22);
    SaisieDateFin->SetDropDown(true);
    QObject::connect(SaisieDateDebut, &QDateEdit::editingFinished, SaisieDateDebut, [this] {
        if (!enRemplissage_) SaisieDateDebutExit();
    });
    QObject::connect(SaisieDateFin, &QDateEdit::editingFinished, SaisieDateFin, [this] {
        if (!enRemplissage_) SaisieDateFinExit();
    });
    // Disposé sur la nouvelle largeur, une fois que le panneau l'a prise.
    PanelPeriodeAbsence->OnPostResize = [this](TObject*) { PanelPeriodeAbsencePreResize(); };
}

PeriodeDates TFichePeriodeAbsence::PeriodePickers() const { return {SaisieDateDebut->Date(), SaisieDateFin->Date()}; }

void TFichePeriodeAbsence::Signaler(const PeriodeDates& periode) {
    if (SurModificationPeriode) SurModificationPeriode(this, periode);
}

void TFichePeriodeAbsence::InitialiserPickerDate(const PeriodeDates& periode) {
    PeriodeDates p = periode;
    const PeriodeDates fenetre = PeriodeConsultationAbsences;
    if (ConsultationLimitee() && (p.Fin > fenetre.Fin || p.Debut < fenetre.Debut)) p = fenetre;
    if (EnseignantSansDroitAbsences()) p = {0, 0};
    const double y0 = Y0(), y1 = Y1();
    enRemplissage_ = true;
    if (p.Debut < y0 || p.Debut > y1 || p.Fin < y0 || p.Fin > y1) {
        for (TDateTimePicker* x : {SaisieDateDebut, SaisieDateFin}) {
            x->SetMinDate(y0);
            x->SetMaxDate(y0);
            x->SetDate(y0);
            x->SetEnabled(false);
        }
        enRemplissage_ = false;
        return;
    }
    PeriodeDates bornes{y0, y1};
    if (EnseignantLimiteSemaines()) {
        TypeDomaineHebdomadaire semaines = VieScolaireEcrans.SemainesAbsencesAutoriseesEnseignant();
        DomaineDonnerDates(semaines, bornes.Debut, bornes.Fin);
    } else if (ConsultationLimitee()) {
        bornes = fenetre;
    }
    for (TDateTimePicker* x : {SaisieDateDebut, SaisieDateFin}) {
        x->SetMinDate(0);
        x->SetMaxDate(bornes.Fin);
        x->SetMinDate(bornes.Debut);
        x->SetDate(x == SaisieDateDebut ? p.Debut : p.Fin);
    }
    enRemplissage_ = false;
}

// La période que l'hôte peut montrer : les dates des saisies, restreintes à ce que l'utilisateur peut
// voir ; une période que les saisies ne peuvent pas montrer (hors de l'année, ou aucune pour un
// professeur sans droits sur les absences) telle que les règles l'ont faite.
static PeriodeDates PeriodePermise(TFichePeriodeAbsence& f, const PeriodeDates& periode) {
    if (f.SaisieDateDebut->Enabled()) return f.PeriodePickers();
    PeriodeDates p = periode;
    if (ConsultationLimitee() && (p.Fin > PeriodeConsultationAbsences.Fin || p.Debut < PeriodeConsultationAbsences.Debut))
        p = PeriodeConsultationAbsences;
    if (EnseignantSansDroitAbsences()) p = {0, 0};
    return p;
}

void TFichePeriodeAbsence::RemplirComboPeriodePourAbsence(const PeriodeDates& periode) {
    std::vector<std::string> items(std::begin(kTextesPeriodeAbsence), std::end(kTextesPeriodeAbsence));
    const double y1 = Y1();
    for (double d = Y0(); d <= y1; d = DernierDuMois(d) + 1) items.push_back(TexteMoisAnnee(d));
    enRemplissage_ = true;
    ComboPeriode->DefinirIndexSansEvenement(-1);
    ComboPeriode->DefinirItems(items);
    ComboPeriode->DefinirIndexSansEvenement(IndicePeriodeAbsence(periode));
    enRemplissage_ = false;
}

void TFichePeriodeAbsence::ComboPeriodeChange() {
    const int i = ComboPeriode->ItemIndex();
    if (i < 0) return;
    NumeroPeriode = 0;
    PeriodeDates p;
    if (i <= 4) {
        p = PeriodeDeFonction(i);
    } else if (i <= 9) {
        NumeroPeriode = i - 4;
        p = PeriodeParDefaut(NumeroPeriode);
    } else {
        PeriodeDuMois(i - 10, p);
    }
    InitialiserPickerDate(p);
    Signaler(PeriodePermise(*this, p));
}

void TFichePeriodeAbsence::SaisieDateDebutExit() {
    enRemplissage_ = true;
    if (SaisieDateFin->Date() < SaisieDateDebut->Date()) SaisieDateFin->SetDate(SaisieDateDebut->Date());
    enRemplissage_ = false;
    SaisieDateFinExit();
}

void TFichePeriodeAbsence::SaisieDateFinExit() {
    enRemplissage_ = true;
    if (SaisieDateFin->Date() < SaisieDateDebut->Date()) SaisieDateDebut->SetDate(SaisieDateFin->Date());
    const int i = IndicePeriodeAbsence(PeriodePickers());
    ComboPeriode->DefinirIndexSansEvenement(i);
    if (i < 0) NumeroPeriode = 0;
    enRemplissage_ = false;
    Signaler(PeriodePickers());
}

void TFichePeriodeAbsence::PanelPeriodeAbsencePreResize() {
    TControlState* c[] = {LabelPeriode, ComboPeriode, LabelDu, SaisieDateDebut, LabelAu, SaisieDateFin};
    int somme = 0;
    for (TControlState* x : c) somme += x->Width();
    const int m = (PanelPeriodeAbsence->Width() - somme - 35) / 2;
    const int h = ComboPeriode->Height();
    if (m <= -20) {
        LabelPeriode->SetBounds(3, 0, LabelPeriode->Width(), h);
        ComboPeriode->SetBounds(LabelPeriode->Width() + 8, 0, ComboPeriode->Width(), h);
        const int t = h + 6;
        LabelDu->SetBounds(3, t, LabelDu->Width(), h);
        SaisieDateDebut->SetBounds(LabelDu->Width() + 8, t, SaisieDateDebut->Width(), h);
        const int au = LabelDu->Width() + SaisieDateDebut->Width() + 13;
        LabelAu->SetBounds(au, t, LabelAu->Width(), h);
        SaisieDateFin->SetBounds(au + LabelAu->Width() + 5, t, SaisieDateFin->Width(), h);
        return;
    }
    int gauche = m;
    for (TControlState* x : c) {
        x->SetBounds(gauche, 0, x->Width(), h);
        gauche += x->Width() + 5;
    }
}

void TFichePeriodeAbsence::RecupererLibellePeriode(std::string& texte) const {
    if (EstPeriodeNommee()) {
        texte = ComboPeriode->Item(ComboPeriode->ItemIndex());
        return;
    }
    const double d = SaisieDateDebut->Date(), f = SaisieDateFin->Date();
    if (d != f)
        texte = TraduireCle("EcnPeriodeDu") + " " + DateEnTexteCourt(d) + " " + TraduireCle("EcnPeriodeAu") + " " + DateEnTexteCourt(f);
    else
        texte = " " + TraduireCle("EcnPeriodeLe") + " " + DateEnTexteCourt(d);
}

namespace {

// Ce que demande l'ancrage en cours.
struct DemandePanelPeriodeAbsence {
    TVyxPanel* Hote = nullptr;
    PeriodeDates Periode{};
    TColor CouleurLibelles{};
    TSurModificationPeriode SurModification;
} demandePeriodeAbsence;

// Le panneau prend l'hôte et sa couleur ; la liste des périodes ne se voit que pour qui peut
// consulter au-delà de la semaine.
TEcranAncre<TFichePeriodeAbsence> ecranPeriodeAbsence = [] {
    using F = TFichePeriodeAbsence;
    TEcranAncre<F> e(&FichePeriodeAbsence, &PanelPeriodeAbsenceAncre);
    e.Panneaux = {&F::PanelPeriodeAbsence};
    e.SurCreer = [](F& f, QWidget*, int32_t) {
        f.NumeroPeriode = 0;
        f.EleveDePeriode = 0;
        for (TLabel* l : {f.LabelPeriode, f.LabelDu, f.LabelAu}) l->Font().SetColor(demandePeriodeAbsence.CouleurLibelles);
        ActualiserPanelPeriodeAbsence(demandePeriodeAbsence.Periode);
        f.SurModificationPeriode = std::move(demandePeriodeAbsence.SurModification);
    };
    e.SurPoser = [](F& f, QWidget*, int32_t) {
        TVyxPanel* panneauHote = demandePeriodeAbsence.Hote;
        f.PanelPeriodeAbsence->SetColor(panneauHote->Color());
        f.PanelPeriodeAbsence->SetBounds(0, 0, panneauHote->Width(), panneauHote->Height());
        f.PanelPeriodeAbsence->SetAlign(TAlign::alClient);
        f.PanelPeriodeAbsencePreResize();
        bool combo;
        if (ModeAcces == kAccesConsultation && AdministrationEcrans.EstAccesAbsencesLimiteSemaine())
            combo = false;
        else if (!ModeEnseignant())
            combo = true;
        else
            combo = AutorisationProfConsulterToutesAbsences(ProfesseurConnecte) != 0 ||
                    VieScolaireEcrans.EcranHorsAbsencesAncre();
        f.ComboPeriode->SetVisible(combo);
        f.LabelPeriode->SetVisible(combo);
    };
    e.SurAfficher = [](F& f, QWidget*, int32_t) { f.PanelPeriodeAbsence->Show(); };
    return e;
}();

} // namespace

void AfficherPanelPeriodeAbsence(TVyxPanel* panneauHote, const PeriodeDates& periode, TColor couleurLibelles,
                                 TSurModificationPeriode surModification) {
    if (PanelPeriodeAbsenceAncre) return;
    demandePeriodeAbsence = {panneauHote, periode, couleurLibelles, std::move(surModification)};
    ecranPeriodeAbsence.Afficher(panneauHote);
    demandePeriodeAbsence = {};
}

void RetirerPanelPeriodeAbsence() { ecranPeriodeAbsence.Retirer(); }

void ActualiserPanelPeriodeAbsence(const PeriodeDates& periode) {
    if (!ecranPeriodeAbsence.FicheAffichee()) return;
    TFichePeriodeAbsence& f = *ecranPeriodeAbsence.FicheAffichee();
    f.InitialiserPickerDate(periode);
    // L'hôte est averti de la période que les saisies permettent, et la liste la nomme, pas celle demandée.
    const PeriodeDates permise = PeriodePermise(f, periode);
    f.RemplirComboPeriodePourAbsence(permise);
    if (f.SurModificationPeriode) f.SurModificationPeriode(&f, permise);
}

void DefinirElevePeriodeAbsence(uint32_t eleve) {
    if (!FichePeriodeAbsence) return;
    TFichePeriodeAbsence& f = *FichePeriodeAbsence;
    f.EleveDePeriode = eleve;
    PeriodeDates p;
    if (f.NumeroPeriode != 0 && eleve != 0) {
        const uint32_t classe = LireClasseEleveALaDate(eleve, f.SaisieDateFin->Date());
        if (classe != 0) {
            p = PeriodeDeClasse(classe, f.NumeroPeriode);
            f.SaisieDateDebut->SetDate(p.Debut);
            f.SaisieDateFin->SetDate(p.Fin);
        }
    } else {
        p = f.PeriodePickers();
    }
    f.RemplirComboPeriodePourAbsence(p);
}

int IndicePeriodeAbsence(const PeriodeDates& periode) {
    const double t = AujourdhuiPeriodeAbsence();
    if (periode.Debut == t && periode.Fin == t) return 0;
    if (periode == PeriodeDeFonction(2)) return 2;
    if (periode == PeriodeDeFonction(1)) return 1;
    if (periode == PeriodeDeFonction(3)) return 3;
    if (periode.Debut == Y0() && periode.Fin == Y1()) return 4;
    TFichePeriodeAbsence* f = FichePeriodeAbsence;
    uint32_t classe = 0;
    if (f && f->EleveDePeriode != 0) classe = LireClasseEleveALaDate(f->EleveDePeriode, f->SaisieDateFin->Date());
    const uint8_t genre = classe ? LireGenreNotationClasse(classe) : 0;
    for (int n = 1; n <= 5; ++n) {
        bool egal;
        if (classe) egal = genre == (n <= 3 ? 1 : 2) && periode == PeriodeDeClasse(classe, n);
        else egal = periode == PeriodeParDefaut(n);
        if (egal) {
            if (f) f->NumeroPeriode = n;
            return n + 4;
        }
    }
    if (EstMoisComplet(periode.Debut, periode.Fin)) return 10 + RangMoisDansAnnee(periode.Debut);
    return -1;
}

void PeriodeDuMois(int rang, PeriodeDates& periode) {
    int32_t a, m, j;
    DecoderDate(Y0(), a, m, j);
    const int total = (m - 1) + rang;
    const int32_t annee = a + (total >= 0 ? total / 12 : -((11 - total) / 12));
    const int32_t mois = ((total % 12) + 12) % 12 + 1;
    periode.Debut = std::max(Y0(), EncoderDate(annee, mois, 1));
    periode.Fin = std::min(Y1(), EncoderDate(annee, mois, JoursDuMois(annee, mois)));
}

void CalculerPeriodeConsultationAbsences(PeriodeDates& periode) {
    if (!AdministrationEcrans.EstAccesAbsencesLimiteSemaine()) return;
    const double t = AujourdhuiPeriodeAbsence(), y0 = Y0(), fin = y0 + 363;
    const int32_t n = AdministrationEcrans.NombreSemainesAvantAccesAbsences();
    const int32_t m = AdministrationEcrans.NombreSemainesApresAccesAbsences();
    if (t >= y0 && t <= fin) {
        double w = t;
        while (JourDeLaSemaine(w) != JourDeLaSemaine(y0)) w -= 1;
        periode.Debut = std::max(w - 7.0 * n, y0);
        periode.Fin = std::min(w + 7.0 * (m + 1) - 1, fin);
    } else if (t < y0) {
        periode.Debut = y0;
        periode.Fin = y0 + 7.0 * (m + 1) - 1;
    } else if (AdministrationEcrans.AutoriseAccesToutesAbsences()) {
        periode.Debut = y0;
        periode.Fin = fin;
    } else {
        periode.Debut = fin - 7.0 * (n + 1) + 1;
        periode.Fin = fin;
    }
}

void InitialiserPeriodeAbsence() {
    PeriodeConsultationAbsences = {};
}

void FinaliserPeriodeAbsence() {
    ecranPeriodeAbsence.Abandonner();
    PeriodeConsultationAbsences = {};
}

} // namespace tvl
