// The notebook recap's rows: the options and the recap period, the build into the row table, and
// the getters the list and the printout draw the current row with.
#include "homework/RecapitulatifCahierDeTexte.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QTextLayout>
#include <algorithm>
#include <cstring>
#include <optional>
#include <cmath>

#include "controls/AdministrationPourEcrans.h"
#include "lessons/ChoixSemainesAnnee.h"
#include "controls/LiensCoquille.h"
#include "controls/VclEdDom.h"
#include "controls/VclObDom.h"
#include "foundation/ComparateursCles.h"
#include "foundation/DateHeure.h"
#include "homework/CahierDeTexte.h"
#include "objectdb/Traduction.h"
#include "platform/windows/CodePages.h"
#include "recordstore/Stockage.h"
#include "tables/TvlChainesTexte.h"
#include "tables/emploidutemps/ParcoursCours.h"
#include "tables/emploidutemps/TvlCahierDeTexte.h"
#include "tables/emploidutemps/TvlCategoriesCahierDeTexte.h"
#include "tables/emploidutemps/TvlCours.h"
#include "tables/emploidutemps/TvlRelationCoursProfesseur.h"
#include "tables/emploidutemps/TvlTravailAFaire.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/CalendrierPeriodes.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/utilisateurs/ConnexionEnseignant.h"
#include "tables/utilisateurs/ParametresUtilisateur.h"
#include "tables/utilisateurs/TvlAutorisationsProf.h"
#include "tables/viescolaire/FiltresVieScolaire.h"
#include "tables/viescolaire/LibellesHeures.h"
#include "tables/viescolaire/PlacesHoraires.h"

namespace tvl {

OptionsRecapCahierDeTexte OptionsRecapCDT;
PeriodeRecapCahierDeTexte PeriodeRecapCDT;
MesuresRecapCahierDeTexte MesuresRecapCDT;

namespace {

using L = LigneRecapCahierDeTexte;
constexpr char kBlocRecapCahierDeTexte[] = "RecapCahierDeTexte";

TTableStockage* tableRecap = nullptr;

L& Ligne() { return EnregistrementCourant<L>(tableRecap); }

void CreerTable() {
    LibererTableRecapCahierDeTexte();
    StockageCreerTable(tableRecap, 0, sizeof(L), 2);
    const L& b = Ligne();
    StockageDefinirIndex(tableRecap, kIndexAffichageRecapCDT, 5, false);
    StockageDefinirPartieCle(tableRecap, kIndexAffichageRecapCDT, 1, &b.CleGroupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableRecap, kIndexAffichageRecapCDT, 2, &b.Place, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableRecap, kIndexAffichageRecapCDT, 3, &b.GenreEntete, 1, ComparerOctetInverse);
    StockageDefinirPartieCle(tableRecap, kIndexAffichageRecapCDT, 4, &b.Groupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableRecap, kIndexAffichageRecapCDT, 5, &b.LigneCours, 1, ComparerOctetInverse);
    StockageDefinirIndex(tableRecap, kIndexEnteteRecapCDT, 2, false);
    StockageDefinirPartieCle(tableRecap, kIndexEnteteRecapCDT, 1, &b.CleGroupe, 4, ComparerCardinal);
    StockageDefinirPartieCle(tableRecap, kIndexEnteteRecapCDT, 2, &b.GenreEntete, 1, ComparerOctet);
}

// What one build reads once.
struct Construction {
    const LongSet* Matieres = nullptr;
    bool Plusieurs = false;
    bool ParMatiere = false;
    bool Enseignant = false;
    bool ConsulteTout = false;
};

uint32_t CleDeGroupe(const Construction& c, uint32_t matiere, double date) {
    return c.ParMatiere ? matiere : ConvertirDateEnPlace(date);
}

void AjouterEntete(const Construction& c, const Cours& cours, double date) {
    const uint32_t cle = CleDeGroupe(c, cours.Matiere, date);
    const uint8_t genre = c.ParMatiere ? kEnteteRecapMatiere : kEnteteRecapJour;
    L& l = Ligne();
    std::memset(&l, 0, sizeof l);
    l.CleGroupe = cle;
    l.GenreEntete = genre;
    if (StockageChercherCle(tableRecap, kIndexEnteteRecapCDT) != 0 && Ligne().CleGroupe == cle && Ligne().GenreEntete == genre)
        return;
    L& n = Ligne();
    std::memset(&n, 0, sizeof n);
    n.Date = date;
    n.Matiere = cours.Matiere;
    n.Cours = CoursNumeroCourant();
    n.CleGroupe = cle;
    n.GenreEntete = genre;
    n.LignesCourantes = n.LignesDeployees = n.LignesRepliees = 1;
    StockageAjouterRecord(tableRecap);
}

// The common part of an occurrence's two rows.
void PoserOccurrence(const Construction& c, const Cours& cours, uint32_t numeroCours, int32_t semaine, double date, uint32_t cahier) {
    L& l = Ligne();
    std::memset(&l, 0, sizeof l);
    l.Date = date;
    l.Matiere = cours.Matiere;
    l.Groupe = cours.Groupe;
    l.Place = ConvertirPlaceSemaineEnPlace(int32_t(cours.Place), semaine);
    l.Cahier = cahier;
    l.Cours = numeroCours;
    l.CleGroupe = CleDeGroupe(c, cours.Matiere, date);
}

void AjouterLigneCours(const Construction& c, const Cours& cours, uint32_t numeroCours, int32_t semaine, double date, uint32_t cahier) {
    PoserOccurrence(c, cours, numeroCours, semaine, date, cahier);
    L& l = Ligne();
    l.LigneCours = 1;
    if (cahier != 0) {
        l.AApprendre = int32_t(CahierDeTexteCompterTravauxAApprendre(cahier));
        l.AFaire = int32_t(CahierDeTexteCompterTravauxAFaire(cahier));
    }
    l.LignesCourantes = l.LignesDeployees = l.LignesRepliees = 1;
    StockageAjouterRecord(tableRecap);
}

void AjouterLigneCahier(const Construction& c, const Cours& cours, uint32_t numeroCours, int32_t semaine, double date, uint32_t cahier) {
    // The texts first: reading them moves the tables' cursors, not the row buffer.
    int32_t apprendre = 0, faire = 0;
    bool avecApprendre = false, avecFaire = false;
    LongSet travaux;
    LongSetInitialiser(travaux);
    int32_t T = 1, C = 0;
    if (cahier != 0) {
        if (OptionsRecapCDT.AfficherTravail) {
            for (uint32_t t : CahierDeTexteListerTravaux(cahier)) {
                LongSetAjouter(t, travaux);
                const int32_t n = CompterLignesTexteRecap(LireLibelleTravailAFaire(t), MesuresRecapCDT.LargeurTravail, false);
                if (TravailAFaireEstAApprendre(t)) {
                    apprendre += n;
                    avecApprendre = true;
                } else {
                    faire += n;
                    avecFaire = true;
                }
            }
        }
        if (const auto e = LireEnregistrement<CahierDeTexte>(cahier)) {
            std::string titre = e->Titre.Texte();
            if (titre.empty()) titre = TraduireCle("TvlAffRecapitulatifCahierDeTexteSansTitre");
            T = CompterLignesTexteRecap(titre, MesuresRecapCDT.LargeurContenu - 15, true);
            std::string contenu;
            if (e->Contenu) RecupererTexteChaine(e->Contenu, contenu);
            if (!contenu.empty()) C = CompterLignesTexteRecap(contenu, MesuresRecapCDT.LargeurContenu, false);
        }
    }
    PoserOccurrence(c, cours, numeroCours, semaine, date, cahier);
    L& l = Ligne();
    if (cahier != 0) {
        l.Travaux = travaux;
        l.AApprendre = apprendre;
        l.AFaire = faire;
        const int32_t W = OptionsRecapCDT.AfficherTravail ? apprendre + faire + (avecApprendre ? 1 : 0) + (avecFaire ? 1 : 0) : 0;
        l.LignesDeployees = std::max(W, T + C);
        l.LignesRepliees = std::max(1, T);
        l.Deploye = OptionsRecapCDT.Deploye ? 1 : 0;
        l.LignesCourantes = l.Deploye ? l.LignesDeployees : l.LignesRepliees;
    } else {
        LongSetLiberer(travaux);
        l.Travaux = travaux;
        l.LignesCourantes = l.LignesDeployees = l.LignesRepliees = 1;
    }
    if (!StockageAjouterRecord(tableRecap)) LongSetLiberer(travaux);
}

void AjouterOccurrence(const Construction& c, const Cours& cours, uint32_t numeroCours, int32_t semaine, double date, uint32_t cahier) {
    AjouterEntete(c, cours, date);
    AjouterLigneCours(c, cours, numeroCours, semaine, date, cahier);
    AjouterLigneCahier(c, cours, numeroCours, semaine, date, cahier);
}

bool DansPeriode(double date) {
    return date >= std::floor(PeriodeRecapCDT.Dates.Debut) && date <= std::floor(PeriodeRecapCDT.Dates.Fin);
}

void TraiterCours(const Construction& c) {
    const Cours cours = CoursCourant();
    const uint32_t numero = CoursNumeroCourant();
    const int32_t ppj = std::max(1, PlacesParJourGrille());
    const int32_t jour = TrouverJourDuNiemeJourOuvre(int32_t(cours.Place) / ppj);
    if (jour < 0 || jour > 6 || !OptionsRecapCDT.Jours[size_t(jour)]) return;
    if (cours.Statut == kCoursPermanence) return;
    if (c.Enseignant && !c.ConsulteTout && !EstProfesseurDuCoursDonne(ProfesseurConnecte, numero)) return;
    uint32_t position = 0;
    if (!LongSetChercher(cours.Matiere, *c.Matieres, position)) return;

    if (OptionsRecapCDT.UniquementRemplis) {
        for (uint32_t cahier : CahiersDeTexteDuCours(numero)) {
            const auto e = LireEnregistrement<CahierDeTexte>(cahier);
            if (!e) continue;
            const int32_t w = TMethodesDomaine::PremiereSemaine(e->Semaines);
            if (w < 1) continue;
            const double d = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(cours.Place), w));
            if (EstSeanceAnnuleeOuRemplacee(numero, w) || !DansPeriode(d)) continue;
            AjouterOccurrence(c, cours, numero, w, d, cahier);
        }
        return;
    }
    const int32_t premiere = TMethodesDomaine::PremiereSemaine(PeriodeRecapCDT.Semaines);
    const int32_t derniere = TMethodesDomaine::DerniereSemaine(PeriodeRecapCDT.Semaines);
    if (premiere < 0) return;
    for (int32_t w = premiere; w <= derniere; ++w) {
        if (!cours.Semaines.Contient(w)) continue;
        const double d = ConvertirPlaceEnDate(ConvertirPlaceSemaineEnPlace(int32_t(cours.Place), w));
        if (!DansPeriode(d) || !AdministrationEcrans.EstJourOuvreAnnee(true, d) || EstSeanceAnnuleeOuRemplacee(numero, w))
            continue;
        TypeDomaineHebdomadaire seule{};
        seule.Ajouter(w);
        const uint32_t cahier = CahierDeTexteExiste(numero, seule) ? CahierDeTexteNumeroCourant() : 0;
        AjouterOccurrence(c, cours, numero, w, d, cahier);
    }
}

const L* LigneOuNul() { return tableRecap && StockageNumeroRecordCourant(tableRecap) != 0 ? &Ligne() : nullptr; }

std::optional<CahierDeTexte> CahierDeLigne() {
    const L* l = LigneOuNul();
    if (!l || l->Cahier == 0) return std::nullopt;
    return LireEnregistrement<CahierDeTexte>(l->Cahier);
}

std::string SansTabulations(std::string t) {
    std::replace(t.begin(), t.end(), '\t', ' ');
    return t;
}

// Four one-byte blocks, then the seven weekdays, each block prefixed by its size.
void EcrireBloc(FluxBase& flux) {
    const bool options[4] = {OptionsRecapCDT.AfficherTravail, OptionsRecapCDT.UniquementRemplis, OptionsRecapCDT.CoursEnGroupe,
                             OptionsRecapCDT.TriParMatiere};
    for (bool o : options) {
        const uint8_t octets[5] = {1, 0, 0, 0, uint8_t(o ? 1 : 0)};
        flux.Ecrire(octets, 5);
    }
    uint8_t jours[4 + 7] = {7, 0, 0, 0};
    for (size_t j = 0; j < 7; ++j) jours[4 + j] = OptionsRecapCDT.Jours[j] ? 1 : 0;
    flux.Ecrire(jours, sizeof jours);
}

uint32_t LireTaille(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }

bool LireBloc(const uint8_t* octets, size_t taille) {
    const auto& v = ReglagesUtilisateur.Version;
    if (v[0] < 9) return false;
    bool* options[4] = {&OptionsRecapCDT.AfficherTravail, &OptionsRecapCDT.UniquementRemplis, &OptionsRecapCDT.CoursEnGroupe,
                        &OptionsRecapCDT.TriParMatiere};
    size_t p = 0;
    for (bool* o : options) {
        if (taille - p < 5 || LireTaille(octets + p) != 1) return false;
        *o = octets[p + 4] != 0;
        p += 5;
    }
    if (taille - p < 4 + 7 || LireTaille(octets + p) != 7) {
        InitialiserJoursRecapCahierDeTexte();
        return true;
    }
    for (size_t j = 0; j < 7; ++j) OptionsRecapCDT.Jours[j] = octets[p + 4 + j] != 0;
    return true;
}

} // namespace

// ---------------------------------------------------------------- options and period

void InitialiserOptionsRecapCahierDeTexte() {
    OptionsRecapCDT = OptionsRecapCahierDeTexte{};
}

void InitialiserJoursRecapCahierDeTexte() { OptionsRecapCDT.Jours.fill(true); }

void DonnerDatesRecap() { DomaineDonnerDates(PeriodeRecapCDT.Semaines, PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin); }

bool PrendreSemainesRecap(TObjetDomaine& selecteur, const int& rafraichissements) {
    TCustomDomaine* d = selecteur.LireDomaine(1);
    if (!d) return false;
    if (d->Domaine.EstVide()) {
        // an empty choice is undone
        d->DefinirDomaine(PeriodeRecapCDT.Semaines);
        selecteur.Invalidate();
        return false;
    }
    PeriodeRecapCDT.Semaines = d->Domaine;
    DonnerDatesRecap();
    const int avant = rafraichissements;
    if (PanelPeriodeAbsenceAncre) ActualiserPanelPeriodeAbsence(PeriodeRecapCDT.Dates);
    return avant == rafraichissements;
}

void InitialiserDomaineRecap(TObjetDomaine& objetDomaine) {
    if (PeriodeRecapCDT.Semaines.EstVide()) DomaineSemaineDuJour(PeriodeRecapCDT.Semaines);
    PreparerChoixSemainesAnnee(objetDomaine, meDomaineCommeListe, PeriodeRecapCDT.Semaines);
    DonnerDatesRecap();
}

void PrendrePeriodeRecap(const PeriodeDates& p, TObjetDomaine* selecteur) {
    PeriodeRecapCDT.Dates = {std::floor(p.Debut), std::floor(p.Fin)};
    PeriodeRecapCDT.Semaines = TMethodesDomaine::DomaineEntreDates(PeriodeRecapCDT.Dates.Debut, PeriodeRecapCDT.Dates.Fin, OrigineGrille());
    if (!selecteur) return;
    if (TCustomDomaine* d = selecteur->LireDomaine(1)) {
        d->DefinirDomaine(PeriodeRecapCDT.Semaines);
        selecteur->Invalidate();
    }
}

void DessinerTitreColonneRecap(vcl::TCanvas& c, const vcl::TRect& r, vcl::TColor fond, const char* cle) {
    c.Brush.Color = fond;
    c.FillRect(r);
    c.Font.SetStyle(vcl::fsBold);
    c.Font.SetColor(vcl::clBlack);
    vcl::TRect t = r;
    c.DrawText(TraduireCle(cle), t, vcl::DT_CENTER | vcl::DT_WORDBREAK | vcl::DT_NOPREFIX);
}

void PlacerRecapSurSemaineCourante() {
    TypeDomaineHebdomadaire s{};
    DomaineSemaineDuJour(s);
    if (s == PeriodeRecapCDT.Semaines) return;
    PeriodeRecapCDT.Semaines = s;
    DonnerDatesRecap();
    // the period chooser docked in the notebook view is the recap's
    if (OngletCourant == kOngletCahierDeTexte && PanelPeriodeAbsenceAncre) ActualiserPanelPeriodeAbsence(PeriodeRecapCDT.Dates);
}

// ---------------------------------------------------------------- row table

TTableStockage* TableRecapCahierDeTexte() { return tableRecap; }

void LibererTableRecapCahierDeTexte() {
    if (!tableRecap) return;
    for (bool ok = StockageAllerAuPremier(tableRecap, 0); ok; ok = StockageAllerAuSuivant(tableRecap, 0))
        LongSetLiberer(Ligne().Travaux);
    StockageLibererTable(tableRecap);
    tableRecap = nullptr;
}

uint32_t NombreLignesRecapCahierDeTexte() { return tableRecap ? StockageNombreRecords(tableRecap) : 0; }

bool AllerALigneRecapCahierDeTexte(uint32_t position) {
    return tableRecap && StockageAllerALaPosition(tableRecap, kIndexAffichageRecapCDT, position);
}

const LigneRecapCahierDeTexte& LigneRecapCourante() { return Ligne(); }

void ConstruireRecapCahierDeTexte(const CibleRecapCahierDeTexte& cible, const LongSet& matieres) {
    CreerTable();
    if (cible.Numero == 0) return;
    Construction c;
    c.Matieres = &matieres;
    c.Plusieurs = matieres.Nombre > 1;
    c.ParMatiere = c.Plusieurs && OptionsRecapCDT.TriParMatiere;
    c.Enseignant = ModeEnseignant();
    c.ConsulteTout = c.Enseignant && AutorisationProfConsulterCahierTexte(ProfesseurConnecte) != 0;
    const ActionCours action = [&c] {
        TraiterCours(c);
        return false;
    };
    const double debut = PeriodeRecapCDT.Dates.Debut, fin = PeriodeRecapCDT.Dates.Fin;
    if (cible.Groupes) ParcourirCoursDeGroupeEntreDates(cible.Numero, action, false, debut, fin);
    else if (OptionsRecapCDT.CoursEnGroupe) ParcourirCoursDeClasseEtGroupes(cible.Numero, action, false, debut, fin);
    else ParcourirCoursDeClasseEntreDates(cible.Numero, action, false, debut, fin);
}

int32_t CompterLignesTexteRecap(const std::string& texte, int largeur, bool gras) {
    if (texte.empty()) return 1;
    largeur = std::max(1, largeur);
    if (!QGuiApplication::instance()) {
        // without a display the width of an average character: 6 pixels at 8 points
        const int parLigne = std::max(1, largeur * 8 / (6 * std::max(1, MesuresRecapCDT.Police)));
        int32_t n = 0;
        size_t debut = 0;
        for (;;) {
            const size_t fin = texte.find_first_of("\r\n", debut);
            const size_t longueur = (fin == std::string::npos ? texte.size() : fin) - debut;
            n += std::max<int32_t>(1, int32_t((longueur + size_t(parLigne) - 1) / size_t(parLigne)));
            if (fin == std::string::npos) break;
            debut = fin + (texte.compare(fin, 2, "\r\n") == 0 ? 2 : 1);
        }
        return std::max(1, n);
    }
    QFont police("Arial");
    police.setPointSize(std::max(1, MesuresRecapCDT.Police));
    police.setBold(gras);
    QString t = win::ToQString(texte);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QChar('\r'), QChar('\n'));
    int32_t n = 0;
    for (const QString& paragraphe : t.split(QChar('\n'))) {
        QTextLayout mise(paragraphe, police);
        QTextOption o;
        o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        mise.setTextOption(o);
        mise.beginLayout();
        int32_t lignes = 0;
        for (QTextLine l = mise.createLine(); l.isValid(); l = mise.createLine()) {
            l.setLineWidth(largeur);
            ++lignes;
        }
        mise.endLayout();
        n += std::max(1, lignes);
    }
    return std::max(1, n);
}

// ---------------------------------------------------------------- getters

void LireTexteCahierNonRempli(std::string& texte) { texte = TraduireCle("TvlAffRecapitulatifCahierDeTexteCahierNonRempli"); }

void LireCategorieLigneRecap(std::string& texte) {
    texte.clear();
    const auto e = CahierDeLigne();
    if (e && e->Categorie != 0) texte = LireLibelleCategorieCahierDeTexte(e->Categorie);
}

std::string LireDateLigneRecap() {
    const L* l = LigneOuNul();
    return l ? FormaterDateHeure("dddd d mmmm", l->Date) : std::string();
}

std::string LireMatiereLigneRecap() {
    const L* l = LigneOuNul();
    return l ? LireLibelleMatiere(l->Matiere) : std::string();
}

std::string LireLibelleTitreLigneRecap() {
    const L* l = LigneOuNul();
    if (!l) return {};
    return l->GenreEntete == kEnteteRecapMatiere ? LireMatiereLigneRecap() : LireDateLigneRecap();
}

std::string LireLibelleCoursLigneRecap(bool plusieursMatieres) {
    const L* l = LigneOuNul();
    if (!l) return {};
    std::string debut, fin;
    RecupererLibelleHeureDebutAbsolue(int32_t(l->Place), debut);
    RecupererLibelleHeureFin(int32_t(l->Place + CoursLireDuree(l->Cours)), fin);
    std::string t = debut + " \xE0 " + fin;
    if (plusieursMatieres && OptionsRecapCDT.TriParMatiere) t += " - " + LireDateLigneRecap();
    else if (plusieursMatieres) t += " - " + LireMatiereLigneRecap();
    std::string categorie;
    LireCategorieLigneRecap(categorie);
    if (!categorie.empty()) t += " - " + categorie;
    return t;
}

std::string LireInfoCoursLigneRecap() {
    const L* l = LigneOuNul();
    if (!l || l->Cours == 0) return {};
    std::string t;
    if (l->Groupe != 0) {
        std::string nom;
        GroupeDonnerNomDe(l->Groupe, nom);
        t = TraduireCle("TvlConstGroupe") + " : " + nom + " - ";
    }
    t += TraduireCle(CoursAPlusieursProfesseurs(l->Cours) ? "TvlConstProfesseurs" : "TvlConstProfesseur") + " : ";
    std::string noms;
    for (uint32_t p : ListerProfesseursDuCours(l->Cours)) {
        if (!noms.empty()) noms += ",";
        noms += FormaterNomPrenomProfesseur(p, false, true);
    }
    return t + noms;
}

std::string LireTitreCahierLigneRecap() {
    const auto e = CahierDeLigne();
    std::string t = e ? e->Titre.Texte() : std::string();
    return t.empty() ? TraduireCle("TvlAffRecapitulatifCahierDeTexteSansTitre") : t;
}

std::string LireContenuLigneRecap() {
    const auto e = CahierDeLigne();
    std::string t;
    if (e && e->Contenu) RecupererTexteChaine(e->Contenu, t);
    return SansTabulations(t);
}

std::string LireTitreEtContenuLigneRecap(const std::string& separateur) {
    std::string t = LireTitreCahierLigneRecap(), categorie;
    LireCategorieLigneRecap(categorie);
    if (!categorie.empty()) t += " - " + categorie;
    const std::string contenu = LireContenuLigneRecap();
    if (t.empty()) return contenu;
    return contenu.empty() ? t : t + separateur + contenu;
}

std::string LireTravauxLigneRecap(const std::string& separateur) {
    const L* l = LigneOuNul();
    if (!l) return {};
    std::string aApprendre, aFaire;
    bool avecApprendre = false, avecFaire = false;
    for (uint32_t i = 1; i <= l->Travaux.Nombre; ++i) {
        const uint32_t t = l->Travaux[i];
        std::string& cible = TravailAFaireEstAApprendre(t) ? aApprendre : aFaire;
        (TravailAFaireEstAApprendre(t) ? avecApprendre : avecFaire) = true;
        cible += separateur + " -" + LireLibelleTravailAFaire(t);
    }
    std::string r;
    if (avecApprendre) r = TraduireCle("TvlTravailAFaireGenreAApprendre") + aApprendre;
    if (avecFaire) {
        if (!r.empty()) r += separateur;
        r += TraduireCle("TvlTravailAFaireGenreAFaire") + aFaire;
    }
    return r;
}

std::string LireGenresTravauxLigneRecap() {
    const L* l = LigneOuNul();
    if (!l) return {};
    std::string r;
    if (l->AApprendre > 0) r = TraduireCle("TvlTravailAFaireGenreAApprendre");
    if (l->AFaire > 0) {
        if (!r.empty()) r += " - ";
        r += TraduireCle("TvlTravailAFaireGenreAFaire");
    }
    return r;
}

void InitialiserRecapitulatifCahierDeTexte() {
    InitialiserOptionsRecapCahierDeTexte();
    PeriodeRecapCDT = {};
    AjouterBlocParametresUtilisateurOctets(
        kBlocRecapCahierDeTexte, 1, [](const uint8_t* octets, size_t taille, uint16_t) { return LireBloc(octets, taille); },
        EcrireBloc, [] { InitialiserOptionsRecapCahierDeTexte(); });
}

void FinaliserRecapitulatifCahierDeTexte() {
    RetirerBlocParametresUtilisateur(kBlocRecapCahierDeTexte);
    LibererTableRecapCahierDeTexte();
    PeriodeRecapCDT = {};
}

} // namespace tvl
