// The teachers seen from the screens and from the neighbouring tables: the extraction built from a
// selection, from classes or groups, from SMS, photos or meta-subjects; the collection of a class's
// teachers; the readers of their personal data and the counts over a set; the head-teacher tests;
// the deletion with the user's consent and the password and login commands on the selection of the
// current resource list.
#include <algorithm>
#include <utility>
#include <vector>

#include "foundation/Codage.h"
#include "objectdb/TableauIndices.h"
#include "objectdb/Traduction.h"
#include "recordstore/Commandes.h"
#include "recordstore/CrochetsReseau.h"
#include "tables/personnes/FamillePersonnels.h"
#include "tables/Referentiels.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlClasses.h"
#include "tables/services/TvlCorrespondanceMetaMatiere.h"
#include "tables/structure/TvlGroupe.h"
#include "tables/personnes/TvlInfosProfesseur.h"
#include "tables/services/TvlMatieres.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/services/TvlService.h"
#include "tables/NotesPourDonnees.h"
#include "tables/PersonnesPourDonnees.h"

namespace tvl {

LongSet ProfesseursSelectionEcran{};
std::vector<uint32_t> ProfesseursSelectionnesOrdonnes;

namespace {

constexpr uint32_t CM_REMPLIR_TABLEAU_PROFS_SANS_PHOTO = 0x80120213;
// The clear passwords the coding keeps whole: a longer one would be cut and never typed again.
constexpr size_t kLongueurMotDePasse = 12;

// Null when the unit has no table: the functions here that move or save the teachers cursor
// themselves test it first.
TTableStockage* T_ProfesseurSelection() { return UniteProfesseurs().Table(); }
Professeur& C_ProfesseurSelection() { return ProfesseurCourant(); }

// The personal data of the current teacher, current in their table for the reader.
template <class F>
bool SurInfosProfesseurSelection(F&& f) {
    // False has several causes here: no table, no record number, a record that cannot be reached,
    // or `f` itself answering false. A caller that must tell "no record" from "flag off" cannot do
    // so from this result.
    TTableStockage* infos = UniteInfosProfesseurs().Table();
    if (!infos || C_ProfesseurSelection().InfosProfesseur == 0) return false;
    // Saved before the move, so that the personal-data cursor goes back to where the caller had
    // it, whichever way the function ends. The reference handed to `f` is good only during the
    // call.
    TPositionSauvee position(infos);
    return StockageAllerAuRecord(infos, C_ProfesseurSelection().InfosProfesseur) && f(InfosProfesseurCourante());
}

bool AccepteSMS() {
    return SurInfosProfesseurSelection([](const InfosProfesseur& r) { return r.AccepteSMS != 0; });
}
// The empty string stands both for a teacher without a personal-data record and for a record with
// no number. The lambda answers true only to satisfy SurInfosProfesseurSelection; the result is
// ignored.
std::string PortableProfesseurSelection() {
    std::string numero;
    SurInfosProfesseurSelection([&](const InfosProfesseur& r) {
        numero = r.TelPortable.Texte();
        return true;
    });
    return numero;
}

// Gives the shared template FamillePersonnels what is particular to teachers: their unit, their
// SMS consent and their mobile number. The last two read the current teacher, so the template has
// to place the cursor before calling them.
struct PersonnelsProfesseurSelection {
    static TUniteTable& Unite() { return UniteProfesseurs(); }
    // The `tvl::` is needed: inside this member the bare name would find the member itself and
    // recurse without end.
    static bool AccepteSMS() { return tvl::AccepteSMS(); }
    static std::string Portable() { return PortableProfesseurSelection(); }
};
using MembresProfesseurSelection = FamillePersonnels<PersonnelsProfesseurSelection>;

// Removes spaces only, not tabs or line ends. For " a b " `debut` is 1 and the last non-space is
// at 3, so substr(1, 3) gives "a b"; a text made only of spaces gives the empty string.
std::string Trim(const std::string& s) {
    const size_t debut = s.find_first_not_of(' ');
    return debut == std::string::npos ? std::string() : s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Ranks run from 1 to 3 and map to Emails[0] to Emails[2]. The range is tested before the array is
// read, so any other rank answers false, and an address made only of spaces counts as none.
bool AEmail(int rang) {
    return SurInfosProfesseurSelection([rang](const InfosProfesseur& r) {
        return rang >= 1 && rang <= 3 && !Trim(r.Emails[rang - 1].Adresse.Texte()).empty();
    });
}

// The current teacher's mark, a historical teacher never extracted.
void Marquer(bool extrait) {
    // A historical teacher gives false even when `extrait` is true, so Marquer(true) takes away a
    // mark he still carries. The mutator is called only when the mark really changes.
    const bool voulu = extrait && !C_ProfesseurSelection().Historique;
    if ((C_ProfesseurSelection().Extrait != 0) != voulu) ModifierExtraitProfesseur(voulu);
}

// Numbers that cannot be reached are skipped and the teachers cursor is put back at the end. A
// teacher listed twice does no harm, since Marquer writes nothing the second time.
void MarquerEnsemble(const std::vector<uint32_t>& professeurs, bool extrait) {
    if (!T_ProfesseurSelection()) return;
    TPositionSauvee position(T_ProfesseurSelection());
    for (uint32_t p : professeurs)
        if (MembresProfesseurSelection::Aller(p)) Marquer(extrait);
}

// The teachers of the services a walk of the services reaches.
template <class Parcours>
std::vector<uint32_t> ProfesseursDesServices(Parcours&& parcourir) {
    // The numbers are gathered during the walk and used only once it is over, so the callers can
    // move cursors freely. A teacher with two services appears twice; services without a teacher
    // (0) are left out.
    std::vector<uint32_t> professeurs;
    if (!UniteServices().Table()) return professeurs;
    parcourir(
        [](void* d) {
            // The walk takes a plain function pointer, so the lambda captures nothing and reaches
            // the vector through `d`. Answering false makes the walk go on to the next service.
            const uint32_t p = ServiceCourant().Professeur;
            if (p != 0) static_cast<std::vector<uint32_t>*>(d)->push_back(p);
            return false;
        },
        &professeurs);
    return professeurs;
}

int AfficherProfesseurSelection(const std::string& texte, uint8_t genre, uint8_t boutons) {
    return ControlesDonnees.MessageAvecBoutons(texte, genre, boutons);
}
// Only the answer 6 is a yes; any other value returned by the message counts as a refusal.
bool ConfirmerProfesseurSelection(const std::string& texte) { return AfficherProfesseurSelection(texte, kMessageConfirmation, kBoutonOui | kBoutonNon) == 6; }

std::string CleProfesseurSelection(const char* cle) { return TraduireCle(cle); }

// "... the password of the selected teacher" or "... the passwords of the n selected teachers".
std::string PhraseNombre(uint32_t nombre) {
    // The singular sentence carries no number; for 3 teachers the number is set between two
    // translated pieces. Zero has no wording of its own: the callers make sure the set is not
    // empty before asking.
    if (nombre == 1) return CleProfesseurSelection("TvlProfesseurMDPProfSelectionne");
    return CleProfesseurSelection("TvlProfesseurLesMotsDePasseDes") + " " + std::to_string(nombre) + " " + CleProfesseurSelection("TvlProfesseurSelectionnes");
}

// The set returned belongs to the caller, who must release it with LongSetLiberer, as SurSelection
// does.
LongSet SelectionCourante() {
    LongSet ensemble{};
    for (uint32_t p : PersonnesDonnees.SelectionProfesseurs()) LongSetAjouter(p, ensemble);
    return ensemble;
}

// Asks the question about the selection; when the user agrees, runs the change on it and refreshes
// the list.
void SurSelection(const std::function<std::string(uint32_t nombre)>& question, const std::function<void(LongSet&)>& changer) {
    // With an empty selection nothing is asked and the list is not refreshed; a refusal also
    // leaves the list alone. `changer` may rewrite the set, as the set commands do to give back
    // the teachers changed, so the number for the question is taken before it runs. The set is
    // released on every path.
    LongSet ensemble = SelectionCourante();
    if (ensemble.Nombre != 0 && ConfirmerProfesseurSelection(question(ensemble.Nombre))) {
        changer(ensemble);
        PersonnesDonnees.ActualiserListeProfesseurs();
    }
    LongSetLiberer(ensemble);
}

} // namespace

// ---------------------------------------------------------------- extraction

void ExtraireProfesseurs() { ExtraireTousProfesseurs(true); }
void DesextraireProfesseurs() { ExtraireTousProfesseurs(false); }

void ExtraireSelectionProfesseurs(bool extrait) { MarquerEnsemble(PersonnesDonnees.SelectionProfesseurs(), extrait); }

// The order matters: everything is cleared first, then the selection is marked. Historical
// teachers in the selection stay out, because the marking goes through Marquer.
void ExtraireSeulementSelection() {
    ExtraireTousProfesseurs(false);
    ExtraireSelectionProfesseurs(true);
}

void RetirerSelectionExtraction() { ExtraireSelectionProfesseurs(false); }

void ExtraireProfesseursDesClassesOuGroupes(const LongSet& ensemble) {
    if (!T_ProfesseurSelection()) return;
    // The old extraction goes before the classes or groups are looked at, so an empty set, or a
    // missing table just below, leaves no teacher extracted.
    ExtraireTousProfesseurs(false);
    // The kind of list on screen decides how the numbers of the set are read: as class records or
    // as group records. The set must therefore come from the list that is current at the time of
    // the call.
    const bool classes = PersonnesDonnees.ListeDesClasses();
    TTableStockage* table = classes ? UniteClasses().Table() : UniteGroupes().Table();
    if (!table) return;
    TPositionSauvee position(table);
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i) {
        // The cursor has to stand on the class or group, because the service walks below are given
        // no number and work on the current one. Records that no longer exist are skipped.
        if (!StockageAllerAuRecord(table, ensemble[i])) continue;
        std::vector<uint32_t> professeurs;
        if (classes) {
            // A copy, so that the head teachers and the historical flag used on the next line do
            // not depend on the class cursor or its buffer.
            const Classe classe = ClasseCourante();
            // For a historical class the second argument is false, which removes the mark from its
            // head teachers, even one set by an earlier class of the set. The services come
            // afterwards, so a head teacher who also teaches in the class is marked again, unless
            // he is historical himself.
            MarquerEnsemble({classe.ProfPrincipal, classe.ProfPrincipal2}, !classe.Historique);
            professeurs = ProfesseursDesServices([](RappelService r, void* d) { return ClasseParcourirServices(r, d, true); });
        } else {
            professeurs = ProfesseursDesServices([](RappelService r, void* d) { return GroupeParcourirServices(r, d, true); });
        }
        MarquerEnsemble(professeurs, true);
    }
    // The extraction mark is a local one that does not mark the base by itself, so it is done
    // here, once for the whole operation.
    FichierBaseDonnees.MarquerBaseModifiee();
}

// Works in two passes: first the subjects whose correspondence is in the set, then each teacher
// against those subjects. Resolving the labels once per subject avoids searching the
// correspondences again for every service of every teacher.
void ExtraireProfesseursParCorrespondances(const LongSet& correspondances) {
    if (!T_ProfesseurSelection()) return;
    // The correspondence of each subject once: its label normalised, found in the correspondences.
    std::vector<uint32_t> retenues;
    TTableStockage* matieres = UniteMatieres().Table();
    TTableStockage* table = UniteCorrespondancesMetaMatiere().Table();
    // Without one of these tables no subject is retained, and the second pass then removes every
    // teacher but the default one from the extraction.
    if (matieres && table) {
        TPositionSauvee pm(matieres), pc(table);
        ParcourirNumeros(matieres, [&] {
            // The subject's label is written into the current correspondence record, which serves
            // as the key for TrouverCorrespondanceMatiere. The saved positions put both cursors
            // back after the walk.
            CorrespondanceMetaMatiereCourante().Libelle.Affecter(MatiereCourante().Libelle.Texte());
            uint32_t position = 0;
            if (TrouverCorrespondanceMatiere() && LongSetChercher(StockageNumeroRecordCourant(table), correspondances, position))
                retenues.push_back(StockageNumeroRecordCourant(matieres));
            return false;
        });
    }
    ParcourirNumeros(T_ProfesseurSelection(), [&retenues] {
        // Record 1 is the default teacher: it is passed over and its mark is left as it was.
        if (StockageNumeroRecordCourant(T_ProfesseurSelection()) == 1) return false;
        bool voulu = false;
        if (!C_ProfesseurSelection().Historique && !retenues.empty()) {
            // The service walk offers a single untyped pointer, so the list of subjects and the
            // answer travel together in this pair.
            std::pair<const std::vector<uint32_t>*, bool> d{&retenues, false};
            ProfesseurParcourirServices(StockageNumeroRecordCourant(T_ProfesseurSelection()), [](void* p) {
                auto& [matieres, trouve] = *static_cast<std::pair<const std::vector<uint32_t>*, bool>*>(p);
                const uint32_t m = ServiceDonnerMatiere();
                trouve = std::find(matieres->begin(), matieres->end(), m) != matieres->end();
                // True ends the walk at the first retained subject. Going on would be wrong as
                // well as slow: `trouve` is overwritten at each service, so a later subject
                // outside the list would erase the match.
                return trouve;
            }, &d);
            voulu = d.second;
        }
        // Sets or clears as needed, so no clearing pass is required beforehand. A teacher already
        // extracted with no retained subject has `voulu` false and loses his mark.
        if ((C_ProfesseurSelection().Extrait != 0) != voulu) ModifierExtraitProfesseur(voulu);
        return false;
    });
    FichierBaseDonnees.MarquerBaseModifiee();
}

void ExtraireProfesseursSupprimables() {
    // Each teacher's mark is made equal to the test, so the previous extraction is replaced
    // without being cleared first. The mutator is called directly: the exclusion of historical
    // teachers made by Marquer does not apply here, and the base is not marked modified.
    ParcourirNumeros(T_ProfesseurSelection(), [] {
        const bool supprimable = ProfesseurEstSupprimable();
        if ((C_ProfesseurSelection().Extrait != 0) != supprimable) ModifierExtraitProfesseur(supprimable);
        return false;
    });
}

void ExtraireProfesseursSMSInvalides(const LongSet& ensemble) {
    // Clearing comes first and covers all the teachers, so those outside the set leave the
    // extraction too, not only those of the set with a valid number.
    DesextraireProfesseurs();
    MembresProfesseurSelection::PourChaque(ensemble, [] {
        if (MembresProfesseurSelection::SMSInvalide()) Marquer(true);
    });
    FichierBaseDonnees.MarquerBaseModifiee();
}

void RemplirProfesseursSansPhoto(LongSet& ensemble) {
    TCommandeEnCours cmd(CM_REMPLIR_TABLEAU_PROFS_SANS_PHOTO);
    // Adds to what the set already holds: a caller who wants only the teachers without a photo
    // must pass an empty set.
    ParcourirNumeros(T_ProfesseurSelection(), [&] {
        const uint32_t p = StockageNumeroRecordCourant(T_ProfesseurSelection());
        if (PersonnesDonnees.ProfesseurSansPhoto(p)) LongSetAjouter(p, ensemble);
        return false;
    });
}

void ExtraireProfesseursSansPhoto() {
    DesextraireProfesseurs();
    // This set is owned here and starts empty, since the filling function only adds to it; it is
    // released once the marks are set.
    LongSet ensemble{};
    RemplirProfesseursSansPhoto(ensemble);
    ExtraireProfesseursDuTableau(ensemble, true);
    LongSetLiberer(ensemble);
}

void ExtraireProfesseursDesMetaMatieres(const LongSet& metaMatieres) {
    if (!T_ProfesseurSelection()) return;
    // The first teacher the walk meets is passed over with its mark untouched. The default teacher
    // is recognised here by its rank in the walk, not by record number 1 as in
    // ExtraireProfesseursParCorrespondances, so this relies on the walk starting with it.
    bool premier = true;
    UniteProfesseurs().Parcourir(1, [&] {
        if (premier) {
            premier = false;
            return false;
        }
        bool retenu = false;
        if (!C_ProfesseurSelection().Historique && UniteServices().Table()) {
            // Carries the wanted set and the answer through the untyped pointer of the service
            // walk; the set is only borrowed for the time of the call.
            struct Recherche {
                const LongSet* MetaMatieres;
                bool Trouve;
            } r{&metaMatieres, false};
            ProfesseurParcourirServices(
                StockageNumeroRecordCourant(T_ProfesseurSelection()),
                [](void* d) {
                    auto& r = *static_cast<Recherche*>(d);
                    uint32_t position = 0;
                    // Only a service flagged `Principal` counts: a meta-subject reached solely
                    // through other services does not extract the teacher. Once found, the answer
                    // stays true and ends the walk.
                    if (ServiceCourant().Principal && LongSetChercher(ServiceDonnerMetaMatiere(), *r.MetaMatieres, position))
                        r.Trouve = true;
                    return r.Trouve;
                },
                &r);
            retenu = r.Trouve;
        }
        if ((C_ProfesseurSelection().Extrait != 0) != retenu) ModifierExtraitProfesseur(retenu);
        return false;
    });
    // The teachers list is rebuilt here, whereas the extractions by class, correspondence or SMS
    // mark the base modified and leave the list to their caller.
    PersonnesDonnees.ReconstruireListeProfesseurs();
}

bool ClasseCollecterProfesseursDesServices(uint32_t classe, LongSet& ensemble) {
    // Emptied before any test, so a False result comes with an empty set rather than the caller's
    // old content. True with an empty set means that the class exists but none of its services
    // names a teacher.
    LongSetVider(ensemble);
    if (!UniteClasses().Table()) return false;
    // The service walk works on the current class, so the cursor is moved to the one asked for and
    // put back on return.
    TPositionSauvee position(UniteClasses().Table());
    if (!StockageAllerAuRecord(UniteClasses().Table(), classe)) return false;
    for (uint32_t p : ProfesseursDesServices([](RappelService r, void* d) { return ClasseParcourirServices(r, d, true); }))
        LongSetAjouter(p, ensemble);
    return true;
}

// ---------------------------------------------------------------- personal-data readers

namespace {
// Shared body of the text readers below: `champ` picks the field. The lambdas return a copy of it,
// so its text is taken into `texte` in the same expression, while the copy still exists.
template <class F>
std::string TexteProfesseurSelection(F&& champ) {
    std::string texte;
    SurInfosProfesseurSelection([&](const InfosProfesseur& r) {
        texte = champ(r).Texte();
        return true;
    });
    return texte;
}
} // namespace

std::string LireAdresse1ProfesseurCourant() { return TexteProfesseurSelection([](const InfosProfesseur& r) { return r.Adresse1; }); }
std::string LireAdresse2ProfesseurCourant() { return TexteProfesseurSelection([](const InfosProfesseur& r) { return r.Adresse2; }); }
std::string LireAdresse3ProfesseurCourant() { return TexteProfesseurSelection([](const InfosProfesseur& r) { return r.Adresse3; }); }
std::string LireAdresse4ProfesseurCourant() { return TexteProfesseurSelection([](const InfosProfesseur& r) { return r.Adresse4; }); }
std::string LireCodePostalProfesseurCourant() { return TexteProfesseurSelection([](const InfosProfesseur& r) { return r.CodePostal; }); }
std::string LireVilleProfesseurCourant() { return TexteProfesseurSelection([](const InfosProfesseur& r) { return r.Ville; }); }
std::string LireTelFixeProfesseurCourant() { return TexteProfesseurSelection([](const InfosProfesseur& r) { return r.TelFixe; }); }
std::string LireTelPortableProfesseurCourant() { return PortableProfesseurSelection(); }
std::string LireNumenProfesseurCourant() { return TexteProfesseurSelection([](const InfosProfesseur& r) { return r.Numen; }); }
// The last argument is the answer when the teacher cannot be reached, so an unknown teacher and a
// teacher without a number both read as the empty string.
std::string LireTelPortableProfesseur(uint32_t professeur) { return MembresProfesseurSelection::Sur(professeur, PortableProfesseurSelection, std::string()); }
std::string LireEmailProfesseur(uint32_t professeur, int rang) {
    return MembresProfesseurSelection::Sur(professeur, [rang] { return LireEmailProfesseurCourant(rang); }, std::string());
}
bool ProfesseurAccepteSMS() { return AccepteSMS(); }
bool ProfesseurAccepteSMSParHandle(uint32_t professeur) { return MembresProfesseurSelection::Sur(professeur, AccepteSMS, false); }
bool ProfesseurAutorisationCDT() {
    return SurInfosProfesseurSelection([](const InfosProfesseur& r) { return r.AutorisationCDT != 0; });
}
bool ProfesseurAutorisationCDTParHandle(uint32_t professeur) { return MembresProfesseurSelection::Sur(professeur, ProfesseurAutorisationCDT, false); }
bool ProfesseurDestinataireEmail(uint32_t professeur, int rang) {
    return MembresProfesseurSelection::Sur(professeur, [rang] { return InfosProfesseurDestinataireEmail(C_ProfesseurSelection().InfosProfesseur, rang); }, false);
}
bool ProfesseurCorrespondanceParents(uint32_t professeur, int rang) {
    return MembresProfesseurSelection::Sur(professeur, [rang] { return InfosProfesseurCorrespondanceParents(C_ProfesseurSelection().InfosProfesseur, rang); }, false);
}
// The mutator works on the current teacher, so Sur first makes the given one current. False covers
// both an unreachable teacher and a change that the mutator did not make.
bool ModifierExpediteurAutoriseDuProfesseur(uint32_t professeur, int genre, int rang, bool actif) {
    return MembresProfesseurSelection::Sur(professeur, [&] { return ModifierExpediteurAutoriseProfesseur(genre, rang, actif); }, false);
}
bool ModifierAutorisationCDTDuProfesseur(uint32_t professeur, bool autorisation) {
    return MembresProfesseurSelection::Sur(professeur, [&] { return ModifierAutorisationCDTProfesseur(autorisation); }, false);
}

std::string FormaterListeProfesseurs(const TTableauIndices* professeurs, bool avecCivilite, bool avecPrenom,
                                     const std::string& separateur) {
    std::string texte;
    if (!professeurs) return texte;
    // The array counts from 1, and the separator goes before each element except the first: three
    // names and ", " give "A, B, C". A teacher whose name comes out empty still gets his
    // separator.
    for (int32_t i = 1; i <= professeurs->NombreElements(); ++i) {
        if (i > 1) texte += separateur;
        texte += FormaterNomPrenomProfesseur(professeurs->GetElement(i), avecCivilite, avecPrenom);
    }
    return texte;
}

// ---------------------------------------------------------------- counts over a set

uint32_t ProfesseursCompterAvecEmail(const LongSet& ensemble) { return MembresProfesseurSelection::Compter(ensemble, [] { return AEmail(1); }); }
// Only the address of rank 1 counts. For a set whose one teacher has just a second address this is
// False, while ProfesseursOntTousEmail with rank 2 is True.
bool ProfesseursOntEmail(const LongSet& ensemble) { return ProfesseursCompterAvecEmail(ensemble) != 0; }

// An empty set gives True, since nobody lacks the address. A teacher of the set who cannot be
// reached gives False, and the first failure ends the loop.
bool ProfesseursOntTousEmail(const LongSet& ensemble, int rang) {
    if (!T_ProfesseurSelection()) return false;
    TPositionSauvee position(T_ProfesseurSelection());
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        if (!MembresProfesseurSelection::Aller(ensemble[i]) || !AEmail(rang)) return false;
    return true;
}

uint32_t ProfesseursCompterSMSValides(const LongSet& ensemble) { return MembresProfesseurSelection::CompterSMSValides(ensemble); }
uint32_t ProfesseursCompterSansSMS(const LongSet& ensemble) { return MembresProfesseurSelection::CompterSansSMS(ensemble); }
uint32_t ProfesseursCompterSMSInvalides(const LongSet& ensemble) { return MembresProfesseurSelection::CompterSMSInvalides(ensemble); }

// ---------------------------------------------------------------- head teachers

bool ProfesseurEstProfPrincipalClasseCourante(uint32_t professeur) {
    // 0 is refused first because a class without a head teacher holds 0 in these fields: without
    // the test, "no teacher" would be head teacher of such a class.
    if (professeur == 0 || !UniteClasses().Table()) return false;
    const Classe& c = ClasseCourante();
    return c.ProfPrincipal == professeur || c.ProfPrincipal2 == professeur;
}

bool ProfesseurEstProfPrincipalDeClasse(uint32_t professeur, uint32_t classe) {
    if (professeur == 0 || classe == 0 || !UniteClasses().Table()) return false;
    // The class is made current just long enough to reuse the test on the current class; the
    // position is put back only after the whole return expression has been worked out.
    TPositionSauvee position(UniteClasses().Table());
    return StockageAllerAuRecord(UniteClasses().Table(), classe) && ProfesseurEstProfPrincipalClasseCourante(professeur);
}

// The pupil's class is the last one he is in over the school year.
bool ProfesseurEstProfPrincipalDeLEleveParHandle(uint32_t professeur, uint32_t eleve) {
    if (professeur == 0 || eleve == 0) return false;
    // Dates are counted in days, so the range ends 364 days after the first: from 1000 it runs to
    // 1364. A pupil with no class in that range gives class 0 or an unmatched one.
    const double debut = PremiereDateAnneeRelations();
    return ProfesseurEstProfPrincipalDeClasse(professeur, LireClasseEleveEntreDates(eleve, debut, debut + 364));
}

bool ProfesseurEstProfPrincipalDeLEleve(uint32_t professeur) {
    TTableStockage* eleves = UniteEleves().Table();
    return eleves && ProfesseurEstProfPrincipalDeLEleveParHandle(professeur, StockageNumeroRecordCourant(eleves));
}

bool RetirerProfesseurDeLaClasse() {
    if (!T_ProfesseurSelection() || !UniteClasses().Table()) return false;
    const uint32_t moi = StockageNumeroRecordCourant(T_ProfesseurSelection());
    // For teacher 12 and a class holding (12, 30) the result is (0, 30): the other head teacher
    // keeps his place and does not move up to the first.
    const Classe c = ClasseCourante();
    if (c.ProfPrincipal == moi)
        ModifierProfsPrincipauxClasse(0, c.ProfPrincipal2);
    else if (c.ProfPrincipal2 == moi)
        ModifierProfsPrincipauxClasse(c.ProfPrincipal, 0);
    // Always false, whether or not the class was changed, so that a walk using this as its action
    // goes on to the next class.
    return false;
}

bool EffacerProfsPrincipauxClasse() {
    if (UniteClasses().Table()) ModifierProfsPrincipauxClasse(0, 0);
    return false;
}

// ---------------------------------------------------------------- deletion with consent

// A course naming the teacher keeps him too: his deletion would be refused after the question.
bool ProfesseurEstUtiliseParHandle(uint32_t professeur) {
    // Services are looked at first, then the records of other tables that keep the teacher. Number
    // 0 or a missing table answers "not used".
    return professeur != 0 && T_ProfesseurSelection() && (ProfesseurAServices(professeur) || ProfesseurRetenu(professeur));
}

bool SupprimerProfesseursAvecControle(LongSet& ensemble) {
    // An empty set ends here without a message. The two sets are created only after this test, so
    // this return has nothing to release.
    if (ensemble.Nombre == 0) return false;
    // The request is split in two: those free to go and those in use. The result says whether the
    // user agreed to a deletion, and the caller's set is rewritten only in that case; after a
    // refusal it is unchanged.
    LongSet supprimables{}, gardes{};
    for (uint32_t i = 1; i <= ensemble.Nombre; ++i)
        LongSetAjouter(ensemble[i], ProfesseurEstUtiliseParHandle(ensemble[i]) ? gardes : supprimables);
    bool confirme = false;
    // When every teacher is in use there is nothing to agree to: an information message takes the
    // place of the question and the result stays False.
    if (supprimables.Nombre == 0) {
        AfficherProfesseurSelection(CleProfesseurSelection(gardes.Nombre == 1 ? "TvlProfesseurPasSupprimeCarUtilise" : "TvlProfesseurPasSupprimesCarUtilises"),
                 kMessageInformation, kBoutonOK);
    } else {
        std::string question;
        if (gardes.Nombre == 0) {
            question = CleProfesseurSelection("TvlProfesseurConfirmerSuppressionSelection");
        } else {
            // Some are kept and some can go, for example 2 in use out of 5: the question first
            // states the 2 kept, then asks on a new line about deleting the rest.
            question = std::to_string(gardes.Nombre) + " " + CleProfesseurSelection("TvlProfesseurProfesseur") +
                       (gardes.Nombre == 1 ? " " + CleProfesseurSelection("TvlProfesseurNeSeraPasSupprime") : CleProfesseurSelection("TvlProfesseurNeSerontPasSupprimes")) +
                       "\r\n" + CleProfesseurSelection("TvlProfesseurVoulezVousSupprimerReste");
        }
        confirme = ConfirmerProfesseurSelection(question);
        if (confirme) {
            // The deletion works on the local set, so what it does to that set does not reach the
            // caller, who gets back the teachers in use.
            SupprimerProfesseursDuTableau(supprimables);
            // the copy takes its destination as empty: the caller's buffer goes first
            LongSetLiberer(ensemble);
            LongSetCopier(gardes, ensemble);
        }
    }
    LongSetLiberer(supprimables);
    LongSetLiberer(gardes);
    return confirme;
}

// ---------------------------------------------------------------- commands on the selection

void InitialiserMotDePasseProfesseursSelectionnes() {
    SurSelection([](uint32_t n) { return CleProfesseurSelection("TvlProfesseurVoulezVousSupprimer") + " " + PhraseNombre(n); },
                 [](LongSet& e) { InitialiserMotDePasseProfesseursDuTableau(e); });
}

void ModifierMotDePasseProfesseursSelectionnes() {
    // The password is typed before the question is asked. Unlike the Internet password below, it
    // has no minimum length here, so an empty text goes on to the question.
    const std::optional<std::string> motDePasse = NotesDonnees.SaisirTexte(5, int(kLongueurMotDePasse));
    if (motDePasse && motDePasse->size() <= kLongueurMotDePasse) {
        SurSelection([](uint32_t n) { return CleProfesseurSelection("TvlProfesseurVoulezVousRemplacer") + " " + PhraseNombre(n); },
                     [&](LongSet& e) { ModifierMotDePasseProfesseursDuTableau(e, *motDePasse); });
        return;
    }
    // Reached when the entry was abandoned or too long: no password changes, but the list is
    // refreshed all the same.
    PersonnesDonnees.ActualiserListeProfesseurs();
}

void AffecterMotDePasseAleatoireProfesseursSelectionnes() {
    // No length is passed, so the default of 6 declared with the function applies.
    SurSelection([](uint32_t n) { return CleProfesseurSelection("TvlProfesseurVoulezVousRemplacer") + " " + PhraseNombre(n); },
                 [](LongSet& e) { AffecterMotDePasseAleatoireProfesseursDuTableau(e); });
}

void ModifierLoginProfesseursSelectionnes(int format) {
    SurSelection(
        [](uint32_t n) { return CleProfesseurSelection(n == 1 ? "TvlProfesseurIdentifiantDuProfSelectionne" : "TvlProfesseurIdentifiantDesProfSelectionne"); },
        [format](LongSet& e) { ModifierLoginProfesseursDuTableau(e, format); });
}

void ModifierLoginENTProfesseursSelectionnes() {
    SurSelection(
        [](uint32_t n) {
            return CleProfesseurSelection(n == 1 ? "TvlProfesseurIdentifiantENTDuProfSelectionne" : "TvlProfesseurIdentifiantENTDesProfSelectionne");
        },
        [](LongSet& e) { ModifierLoginENTProfesseursDuTableau(e); });
}

void ModifierMotDePasseInternetProfesseursSelectionnes(LongSet& ensemble) {
    const std::optional<std::string> motDePasse = NotesDonnees.SaisirTexte(6, int(kLongueurMotDePasse));
    // Longer than the coding keeps: it would be cut and never typed again.
    if (!motDePasse || motDePasse->size() > kLongueurMotDePasse) return;
    // Accepted lengths run from 6 to 12: 5 characters bring up the message and end the command,
    // while an abandoned or too long entry ended it silently above.
    if (motDePasse->size() < 6) {
        AfficherProfesseurSelection(CleProfesseurSelection("EcnProfesseurMotDePasseDoitcontenir") + " 6 " + CleProfesseurSelection("EcnProfesseurMotDePasseCaracteres"), kMessageInformation,
                 kBoutonOK);
        return;
    }
    if (ensemble.Nombre == 0 || !ConfirmerProfesseurSelection(CleProfesseurSelection("TvlProfesseurVoulezVousRemplacer") + " " + PhraseNombre(ensemble.Nombre))) return;
    // This function expects a password already coded, so the coding is done here;
    // ModifierMotDePasseProfesseursDuTableau is given the clear text instead. `false` asks for
    // this password rather than a random one.
    ModifierMotDePasseInternetProfesseursDuTableau(ensemble, TCustomCodage::Coder(*motDePasse, ""), false, 6);
}

void SuivreSelectionProfesseursOrdonnes(const std::vector<uint32_t>& selection) {
    auto& liste = ProfesseursSelectionnesOrdonnes;
    // Starts the ranks afresh: the vacated entries disappear, so a teacher selected alone takes
    // the first rank whatever rank he had.
    if (selection.size() < 2) {
        liste.assign(selection.begin(), selection.end());
        return;
    }
    const auto present = [](const std::vector<uint32_t>& v, uint32_t p) { return std::find(v.begin(), v.end(), p) != v.end(); };
    bool ajoute = false;
    // A 0 in the selection is never listed, since 0 marks a vacated rank. With [4, 0, 7] listed
    // and 4, 7, 9 selected, 9 goes to the end, giving [4, 0, 7, 9]: the free rank is not used
    // again.
    for (uint32_t p : selection)
        if (p != 0 && !present(liste, p)) {
            liste.push_back(p);
            ajoute = true;
        }
    // Removals wait while something is added: with [4, 9] listed and 4, 12 selected, the list
    // becomes [4, 9, 12], and 9 turns to 0 only at a later call that adds nobody.
    if (ajoute) return;
    // Entries are set to 0 rather than erased, which would shift the ranks after them: with [4, 9,
    // 7] listed and 4, 7 selected, the list becomes [4, 0, 7] and 7 stays third.
    for (uint32_t& p : liste)
        if (p != 0 && !present(selection, p)) p = 0;
}

} // namespace tvl
