// The work-given printout: the work-given rows built for the teacher and each class or group
// printed, its work rows turned into printed rows under the page header, subjects and due days
// kept with what follows them; the screen's own rows are not touched.
#include "homework/ImpCahierDeTexteRecapTravailParProf.h"

#include "controls/RegistreCoquille.h"
#include "homework/TravailDonne.h"
#include "objectdb/Traduction.h"
#include "print/engine/VclQrBande.h"
#include "print/panel/VclQrImprimante.h"
#include "tables/emploidutemps/TvlDocumentsJoints.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/structure/TvlClasses.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

using namespace vcl;

namespace {

// Used both to describe the form and to close it at the end, so the two cannot drift apart.
constexpr const char* kNomImpTravailProf = "FicheImpCdTRecapitulatifTravailParProf";

// The work line is built from four entries sharing one kind: the given date in Texte2, the work in
// Texte3, the icon and the documents in Texte4. Both headings use Texte1, which is why the work
// texts start one position earlier than in the workload's printout.
FamilleImpRecapCdT FamilleImpTravailProf() {
    using enum ChampImpRecapCdT;
    return {kNomImpTravailProf,
            "impCahierDeTexteRecapitulatifTravailParProf",
            "EstUneClasseParPage",
            "EcnImpCdTRecapTravailProfTitreFenetre",
            "EcnImpCdTRecapTravailProfTitreDocument",
            {20, 200, 500, 150, 400},
            {{kImpTravailProfCdTMatiere, 1, Texte1, 5, true, fsBold, 1},
             {kImpTravailProfCdTJour, 1, Texte1, 5, true, fsBold | fsUnderline},
             {kImpTravailProfCdTTravail, 2, Texte2, 0, false, fsBold | fsItalic},
             {kImpTravailProfCdTTravail, 3, Texte3, 5},
             {kImpTravailProfCdTTravail, 4, Icone},
             {kImpTravailProfCdTTravail, 5, Texte4}}};
}

// The number alone is ambiguous: the flag decides whether it is looked up among the groups or
// among the classes.
std::string NomRessourceImpTravailProf(bool groupes, uint32_t numero) {
    std::string nom;
    if (groupes) GroupeDonnerNomDe(numero, nom);
    else LireNomClasse(numero, nom);
    return RognerImpRecapCdT(nom);
}

} // namespace

TFicheImpCdTRecapitulatifTravailParProf::TFicheImpCdTRecapitulatifTravailParProf(QWidget* owner)
    : TFicheImpCdTRecapitulatifTravailParProf(DemandeImpRecapCdT{}, owner) {}

// The request is moved into the base class first, so everything below reads the Demande member.
TFicheImpCdTRecapitulatifTravailParProf::TFicheImpCdTRecapitulatifTravailParProf(DemandeImpRecapCdT demande, QWidget* owner)
    : TFicheImpCdTRecapFamille(owner, FamilleImpTravailProf(), std::move(demande)) {
    CheckBoxUnePageParClasse = CheckBoxUneParPage;
    // The labels, titles and resource lists below follow these two members and not the request, so
    // a change to them after construction changes what is printed.
    Groupes = Demande.Groupes;
    Professeur = Demande.Professeur;
    // Both a teacher and at least one listed class or group are needed for the form to have
    // something to print.
    if (Professeur == 0 || Demande.Listees == 0) Erreur = TraduireCle("TvlRepImpressionAucuneDonneeNaEteSaisie");
}

TFicheImpCdTRecapitulatifTravailParProf::~TFicheImpCdTRecapitulatifTravailParProf() = default;

// The class wording uses the same translation key as the workload's printout, so changing that
// text changes both forms.
const char* TFicheImpCdTRecapitulatifTravailParProf::CleCaseUneParPage() const {
    return Groupes ? "EcnImpCdTRecapTravailProfUnGroupeParPage" : "EcnImpCdTRecapChargeUneClasseParPage";
}

// The extraction choice is hidden, which leaves the selection and the whole list;
// RessourcesAImprimer relies on this.
void TFicheImpCdTRecapitulatifTravailParProf::PreparerRessources(TQRVCLImprimante& p) { p.AfficherRessourceExtraction(false); }

void TFicheImpCdTRecapitulatifTravailParProf::DefinirRessources(TQRVCLImprimante& p) {
    p.DefinirLibelleSelection(TraduireCle(Groupes ? "EcnImpCdTRecapTravailProfGroupesSelectionnes" : "TvlRepImpressionClassesSelectionnees"));
    p.DefinirLibelleTout(TraduireCle(Groupes ? "TvlGroupeTousLesGroupes" : "TvlRepImpressionToutesLesClasses"));
    p.DefinirNombreSelection(int32_t(Demande.Selection.size()), true);
    p.DefinirNombreTout(int32_t(Demande.Listees), true);
}

// Every choice other than the selection gives the full extracted list, of groups or of classes
// according to the flag.
std::vector<uint32_t> TFicheImpCdTRecapitulatifTravailParProf::RessourcesAImprimer(TRessourceImpression ressource) const {
    if (ressource == TRessourceImpression::Selection) return Demande.Selection;
    return Groupes ? GroupesExtraits() : ClassesExtraites();
}

void TFicheImpCdTRecapitulatifTravailParProf::Remplir(uint32_t parPage) {
    ConstruireLignes(parPage, RessourcesAImprimer(RessourceCochee(*QRVCLImprimante1)));
}

// ---- the rows --------------------------------------------------------------------------------------

void TFicheImpCdTRecapitulatifTravailParProf::ConstruireLignes(uint32_t parPage, const std::vector<uint32_t>& ressources) {
    // The teacher is tested again here because this method is public and can be called without
    // regard to the error set by the constructor.
    if (!Lignes().Existe() || Professeur == 0) return;
    const bool uneParPage = UneParPage();
    // Formatted once, before the loop, since the general title and each class's or group's own
    // title both use it.
    const std::string prof = RognerImpRecapCdT(FormaterNomPrenomProfesseur(Professeur, false, true));
    Commencer(parPage, RemplacerMarquesImpRecapCdT(TraduireCle("EcnImpCdTRecapTravailProfTitre"), {prof}));
    bool premiere = true;
    for (uint32_t r : ressources) {
        const CibleTravailDonne cible{Groupes, r, Professeur};
        const double debut = Demande.PeriodeRecap.Dates.Debut, fin = Demande.PeriodeRecap.Dates.Fin;
        // The subjects are listed for the same target and the same two dates as the rows, so the
        // two always cover the same period.
        const std::vector<LigneTravailDonne> rangs = LignesTravailDonne({cible, ListerMatieresTravailDonne(cible, debut, fin), debut, fin});
        // A class or group without rows leaves no title, header or blank page behind, and the
        // header still waits for the first one that has some.
        if (rangs.empty()) continue;
        const std::string nom = NomRessourceImpTravailProf(Groupes, r);
        // The values replace the marks in the order given, the class or group first and the
        // teacher second, so the translated titles must agree with that order.
        if (uneParPage)
            Titre = RemplacerMarquesImpRecapCdT(TraduireCle(Groupes ? "EcnImpCdTRecapTravailProfTitreGroupe" : "EcnImpCdTRecapTravailProfTitreClasse"),
                                                {nom, prof});
        if (premiere || uneParPage) EnTete(false);
        premiere = false;
        LignesDeLaRessource(rangs, nom, uneParPage);
        if (uneParPage) CompleterPage();
        else CompleterLigne();
    }
}

// The nesting is subject, then due day, then given date, the reverse of the workload's printout,
// where the day comes first. A change at one level forces the next level to be printed again.
void TFicheImpCdTRecapitulatifTravailParProf::LignesDeLaRessource(const std::vector<LigneTravailDonne>& rangs, const std::string& nom,
                                                                  bool uneParPage) {
    // Counting from zero, l[2] and l[4] are the third and fifth widths, declared as 500 and 400,
    // so the work lines receive 500, 900 for both together, and 400.
    const std::vector<double> l = Largeurs();
    bool avecMatiere = false, avecJour = false, avecDonne = false;
    uint32_t matiere = 0, jour = 0;
    double donne = 0;
    for (const LigneTravailDonne& ligne : rangs) {
        // Only work rows are used; the screen's heading rows would repeat the headings made below.
        if (ligne.EnteteJour || ligne.EnteteMatiere) continue;
        const uint32_t m = ligne.Matiere, place = ligne.Place;
        // With subjects 4, 4, 9 all due on place 12, this prints subject 4 and day 12, no heading
        // for the second row, then subject 9 and day 12 once more.
        if (!avecMatiere || m != matiere) {
            GarderAvecLaSuite();
            const std::string libelle = RognerImpRecapCdT(LireLibelleMatiere(m));
            // There is no separate heading for the class or group, so its name goes in front of
            // the subject when several share a page: "6A - Maths", but just "Maths" with one a
            // page.
            Ajouter(kImpTravailProfCdTMatiere, {uneParPage ? libelle : nom + " - " + libelle});
            CompleterLigne();
            avecMatiere = true;
            matiere = m;
            avecJour = false;
        }
        if (!avecJour || place != jour) {
            // When the subject has just changed, two headings follow each other, and each is
            // marked to stay with what comes next.
            GarderAvecLaSuite();
            Ajouter(kImpTravailProfCdTJour, {RognerImpRecapCdT(TitreJourLigneTravail(ligne))});
            CompleterLigne();
            avecJour = true;
            jour = place;
            // The first work under a new due day shows its given date again.
            avecDonne = false;
        }
        TravailImpRecapCdT t;
        t.Texte = RognerImpRecapCdT(TexteLigneTravail(ligne));
        // A row without text is left before its given date is recorded, so the next row with the
        // same date still shows it.
        if (t.Texte.empty()) continue;
        t.Fichiers = RognerImpRecapCdT(DocumentsLigneTravail(ligne));
        t.Sites = RognerImpRecapCdT(SitesLigneTravail(ligne));
        const double d = DateDonneLigneTravail(ligne);
        // For given dates 45000, 45000, 45001 under one due day, the label appears on the first
        // and third works and stays empty on the second.
        if (!avecDonne || d != donne) t.Donne = LibelleDonneLeImpRecapCdT(d);
        avecDonne = true;
        donne = d;
        // given date, text and documents in the second, third and fourth texts
        AjouterTravail(kImpTravailProfCdTTravail, t, 1, l[2], l[2] + l[4], l[4]);
    }
}

// ---- entry points ----------------------------------------------------------------------------------

void InitialiserImpCahierDeTexteRecapTravailParProf() {
    // Ties the print command to this form's launcher under the registered name.
    RegistreCoquille().AjouterRepondeurImpression("ImpCahierDeTexteRecapTravailParProf", LancerImpCdTRecapitulatifTravailParProf);
}

void FinaliserImpCahierDeTexteRecapTravailParProf() {
    FermerImpRecapCdT(kNomImpTravailProf);
}

} // namespace tvl
