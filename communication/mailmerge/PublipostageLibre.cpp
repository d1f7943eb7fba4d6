// The free mail merge's recipients and run.
#include "communication/mailmerge/PublipostageLibre.h"

#include <QBuffer>

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/ValeursRubriques.h"
#include "communication/mail/CourrierHtml.h"
#include "communication/mailmerge/ImprimanteCourrier.h"
#include "communication/mailmerge/LettresFamilles.h"
#include "controls/AdministrationPourEcrans.h"
#include "controls/EtatFenetre.h"
#include "controls/ListeMontree.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "people/LignesAgents.h"
#include "people/LignesProfesseurs.h"
#include "people/ListeAgents.h"
#include "people/ListeElevesTemporaire.h"
#include "people/pupils/TriEleves.h"
#include "people/pupils/guardians/EcnResponsable.h"
#include "people/pupils/guardians/LignesResponsables.h"
#include "print/panel/SqueletteImpression.h"
#include "tables/NumerosTables.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlAgent.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlMaitresDeStage.h"
#include "tables/personnes/TvlProfesseur.h"
#include "tables/personnes/TvlRelationClasseEleve.h"
#include "tables/personnes/TvlRelationGroupeEleve.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/structure/TvlGroupe.h"

namespace tvl {

namespace {
namespace publilibre {

// The pupils' index of name, first name and birth date.
constexpr uint32_t kIndexIdentiteEleves = 2;

bool Ancree(int vue) { return SelectionRessources[vue].Ancree; }

// The rows of the pupils list in its order, their pupils.
std::vector<uint32_t> LignesListeEleves() {
    // The rows are read through the index that holds the list's order, so the letters can follow
    // the order shown on screen. Each row is turned into the pupil number it carries.
    SourceRessourcesEcran ecran;
    ecran.Table = listeeleves::TableTriEleves;
    ecran.IndexLignes = kIndexTriElevesLignes;
    ecran.Enregistrement = [](TTableStockage* t) { return EnregistrementCourant<LigneTriEleve>(t).Eleve; };
    return RessourcesAImprimer(ecran, TRessourceImpression::Extraction);
}

// The records of a list's rows: the selected rows (positions from 1, in selection order) in the
// selected mode, every row in the extracted mode.
template <class Lignes, class Numero>
std::vector<uint32_t> DeLaListe(const Lignes& lignes, const std::vector<int32_t>& selection, bool selectionnes, Numero numero) {
    std::vector<uint32_t> r;
    // Selected positions outside the list are skipped, so a selection left from a longer list
    // cannot read past the end. With 3 rows, the selection {3, 0, 5, 1} gives the records of row
    // 3, then of row 1.
    if (selectionnes) {
        for (const int32_t p : selection)
            if (p >= 1 && size_t(p) <= lignes.size()) r.push_back(numero(lignes[size_t(p) - 1]));
    } else {
        for (const auto& l : lignes) r.push_back(numero(l));
    }
    return r;
}

// Two sources: outside the classes and groups views the pupils list itself is walked and its order
// kept; in those two views the pupils come from the selected classes or groups, or by mode from
// the index or the pupil selection, and are then sorted by name.
std::vector<uint32_t> CollecterEleves(uint8_t mode, int vueEleves) {
    const TSelectionRessource& choisis = SelectionRessources[kVueRessourceEleves];
    if (vueEleves != kVueRessourceClasses && vueEleves != kVueRessourceGroupes) {
        std::vector<uint32_t> r;
        // Walking the list and testing the selection, rather than walking the selection, keeps the
        // displayed order; a selected pupil who has no row in the list is left out. Modes other
        // than 0 take every row.
        for (const uint32_t e : LignesListeEleves())
            if (mode != 0 || choisis.Contient(e)) r.push_back(e);
        return r;
    }
    std::vector<uint32_t> brouillon;
    double debut = 0, fin = 0;
    // Class and group membership is read over the display period of the pupils list, so both
    // bounds must be filled before the switch.
    PeriodeAffichageListeEleves(debut, fin);
    switch (mode) {
    case 3:
        for (const uint32_t c : SelectionRessources[kVueRessourceClasses].OrdreSelection())
            for (const uint32_t e : ElevesDeClasseEntreDates(c, debut, fin)) brouillon.push_back(e);
        break;
    case 4:
        // GroupeListerElevesEntreDates is given no group number: it works on the current record,
        // hence the call inside SurEnregistrement. Each group fills a fresh vector, which is then
        // appended to the draft.
        for (const uint32_t g : SelectionRessources[kVueRessourceGroupes].OrdreSelection()) {
            std::vector<uint32_t> v;
            SurEnregistrement(UniteGroupes(), g, [&] { GroupeListerElevesEntreDates(v, debut, fin); });
            brouillon.insert(brouillon.end(), v.begin(), v.end());
        }
        break;
    case 2: brouillon = NumerosDansIndex(UniteEleves(), 0); break;
    // Modes 0 and 1 end here, since GenreDuModeLibre sends only modes 0 to 4 to the pupils; both
    // take the pupil selection in these views.
    default: brouillon = choisis.OrdreSelection(); break;
    }
    // A pupil found in two selected classes or groups is in the draft twice; the sort also removes
    // the repeat, so that one pupil is not written to twice.
    return TrierElevesParNom(brouillon);
}

// Mode 7 filters the rows by the selection, then by the right to receive letters; mode 8 takes
// every row and reads neither.
DestinatairesLibres CollecterResponsables(uint8_t mode) {
    DestinatairesLibres d;
    const std::vector<LigneTriResponsable>& lignes = LignesTriResponsables();
    const TSelectionRessource& choisis = SelectionRessources[kVueRessourceResponsables];
    for (size_t i = 0; i < lignes.size(); ++i) {
        const LigneTriResponsable& l = lignes[i];
        if (mode == 7) {
            // One Responsables record holds two guardians, so the selection is keyed by a
            // reference coded from the record number and the rank; the record number alone would
            // not tell them apart.
            if (!choisis.Contient(CoderReferenceResponsable(l.Responsables, l.Rang))) continue;
            const std::optional<Responsables> r = LireEnregistrement<Responsables>(l.Responsables);
            // A record that can no longer be read is treated like a guardian without the right to
            // letters: left out, with SansDroit set for the message shown before the run.
            if (!r || !ResponsableDestinataireCourrier(*r, l.Rang)) {
                d.SansDroit = true;
                continue;
            }
        }
        // What is kept is the row's position, not a record number: row index 0 gives 1.
        // LireResponsable and Fusionner look the row up again by that position, so the list must
        // keep its rows and order until the run ends.
        d.Numeros.push_back(uint32_t(i + 1));
    }
    return d;
}

std::vector<uint32_t> CollecterMaitresDeStage(uint8_t mode) {
    // The selected supervisors are written to in the order they were selected; the extracted ones
    // follow the order of the walk below.
    if (mode == 9) return SelectionRessources[kVueRessourceMaitresStage].OrdreSelection();
    LongSet tous;
    LongSetInitialiser(tous);
    MaitresDeStageParcourir(AjouterNumeroMaitreDeStageCourant, &tous);
    std::vector<uint32_t> r;
    // LongSet counts from 1 to Nombre inclusive. The numbers are gathered first and the records
    // read afterwards; a record that is gone or not marked Extrait is dropped.
    for (uint32_t i = 1; i <= tous.Nombre; ++i)
        if (const auto m = LireEnregistrement<MaitreDeStage>(tous[i]); m && m->Extrait) r.push_back(tous[i]);
    LongSetLiberer(tous);
    return r;
}

// What the run reads of one recipient.
struct Lu {
    std::string Email, Nom, Prenom;
    // True by default because only guardians and pupils' recipients bring a consent of their own;
    // for the other kinds the initialisers stop after the first name.
    bool AccepteEmail = true;
};

// The guardians list's row r (from 1): its guardian's values.
std::optional<Lu> LireResponsable(uint32_t r) {
    const std::vector<LigneTriResponsable>& lignes = LignesTriResponsables();
    if (r == 0 || r > lignes.size()) return std::nullopt;
    const LigneTriResponsable& l = lignes[r - 1];
    const std::optional<Responsables> f = LireEnregistrement<Responsables>(l.Responsables);
    // Rang is 1 or 2 and selects R[0] or R[1]; any other value would read outside the two blocks,
    // so the row then counts as unreadable.
    if (!f || l.Rang < 1 || l.Rang > 2) return std::nullopt;
    const BlocResponsable& b = f->R[l.Rang - 1];
    return Lu{RognerEspaces(b.Email.Texte()), b.Nom.Texte(), b.Prenoms.Texte(), b.AutorisationEmail != 0};
}

// An empty result means the record is gone, and the run passes to the next recipient. Staff and
// inspectors share the default branch because both are Agent records. Pupils must not come here,
// as their number would be read as an agent's; both callers deal with them beforehand.
std::optional<Lu> LireDestinataire(uint8_t genre, uint32_t n) {
    switch (genre) {
    case kLibreProfesseurs:
        if (const auto p = LireEnregistrement<Professeur>(n)) return Lu{RognerEspaces(LireEmailProfesseur(n, 1)), p->Nom.Texte(), p->Prenom.Texte()};
        break;
    case kLibreResponsables: return LireResponsable(n);
    case kLibreMaitresDeStage:
        if (const auto m = LireEnregistrement<MaitreDeStage>(n)) return Lu{RognerEspaces(m->Email.Texte()), m->Nom.Texte(), m->Prenoms.Texte()};
        break;
    default:
        if (const auto a = LireEnregistrement<Agent>(n)) {
            std::string email;
            EmailAgent(n, email);
            return Lu{RognerEspaces(email), a->Nom.Texte(), a->Prenoms.Texte()};
        }
        break;
    }
    return std::nullopt;
}

// The merge methods take no record number and read the current record, so each call is made with
// the recipient's record, or guardians row, made current first.
void Fusionner(TTvlCourrier& lettre, uint8_t genre, uint32_t n) {
    switch (genre) {
    case kLibreProfesseurs: SurEnregistrement(UniteProfesseurs(), n, [&] { lettre.FusionnerProfesseur(); }); break;
    case kLibreResponsables:
        if (AllerALigneResponsables(int(n))) lettre.FusionnerResponsable();
        break;
    case kLibreMaitresDeStage: SurEnregistrement(UniteMaitresDeStage(), n, [&] { lettre.FusionnerMaitreDeStage(TContexteFusion()); }); break;
    case kLibrePersonnels: SurEnregistrement(UniteAgents(), n, [&] { lettre.FusionnerPersonnel(); }); break;
    // Inspectors are read from the same table as staff; only the merge method differs.
    default: SurEnregistrement(UniteAgents(), n, [&] { lettre.FusionnerInspecteur(); }); break;
    }
}

void Enregistrer(uint8_t genre, uint32_t n, const Lu& lu, uint32_t modele, const std::string& archive, uint8_t voie) {
    switch (genre) {
    case kLibreProfesseurs: CreerCourrierEnvoyeProfesseur(n, modele, archive, voie); break;
    // For a guardian n is only a row position, which means nothing once the list changes, so the
    // record is made from the name and first name read earlier.
    case kLibreResponsables: CreerCourrierEnvoyeResponsable(lu.Nom, lu.Prenom, modele, archive, voie); break;
    case kLibreMaitresDeStage: CreerCourrierEnvoyeMaitreDeStage(n, modele, archive, voie); break;
    case kLibrePersonnels: CreerCourrierEnvoyePersonnel(n, modele, archive, voie); break;
    default: CreerCourrierEnvoyeIPR(n, modele, archive, voie); break;
    }
}

// One letter to one recipient: loaded, merged, printed in the run's job and or mailed, then,
// once it left, archived and recorded.
class Production {
public:
    // The request is held by reference and must outlive this object. A free letter takes
    // precedence: when LettreLibre is not empty the template is not read, and modele_ stays empty.
    Production(const DemandePublipostageLibre& d, uint8_t genre) : d_(d) {
        if (d.LettreType && d.LettreLibre.isEmpty()) modele_ = LireEnregistrement<LettreType>(d.LettreType);
        // a free letter goes as a template of the kind's category that has no file
        categorie_ = modele_ ? modele_->Categorie : CategorieLettreLibre(genre);
        // Asked once for the whole run; Envoyer combines it with the state of the print job for
        // each letter.
        imprimante_ = !AucuneImprimanteCourrier();
    }

    // The letter loaded: the template's file while it is known present, else the free letter.
    std::unique_ptr<TTvlCourrier> Charger() {
        // A new letter is built at each call, because merging changes it. The template's file is
        // tried first, then the free letter; if neither loads, the result is null and the failure
        // is noted for the final message.
        auto lettre = std::make_unique<TTvlCourrier>(nullptr, true);
        if (modele_ && modele_->FichierPresent && lettre->Charger(modele_->Fichier.Texte(), false)) return lettre;
        if (!d_.LettreLibre.isEmpty()) {
            QBuffer flux;
            flux.setData(d_.LettreLibre);
            if (flux.open(QIODevice::ReadOnly) && lettre->ChargerDepuisFlux(flux)) return lettre;
        }
        if (modele_ && modele_->FichierPresent) {
            // known missing from now on: the dialog's list leaves it out next time
            SurEnregistrement(UniteLettresTypes(), d_.LettreType, [] { ModifierFichierPresentLettreType(false); });
            // The run's own copy is cleared along with the stored record, so later recipients
            // neither try the file again nor rewrite the record.
            modele_->FichierPresent = 0;
        }
        // Only a flag is set here: a missing file fails for each recipient in turn, and Terminer
        // turns all these failures into a single message.
        bilan_.ErreurFichier = true;
        return nullptr;
    }

    // fusion merges a loaded letter; false when no letter loaded.
    bool Envoyer(const Lu& lu, int32_t numero, const std::function<void(TTvlCourrier&)>& fusion,
                 const std::function<void(const std::string& archive, uint8_t voie)>& enregistrer) {
        // Loading, numbering and merging are kept in one function because the printing and mail
        // numbering steps also receive it, and can obtain a newly merged letter from it. The
        // numbering flag is set before the merge, from what the loaded letter contains.
        const auto preparer = [&]() -> std::unique_ptr<TTvlCourrier> {
            std::unique_ptr<TTvlCourrier> l = Charger();
            if (!l) return nullptr;
            l->ModifierNumerote(l->ContientNumeroCourrier());
            fusion(*l);
            return l;
        };
        LettreTypeEnCours = d_.LettreType;
        // Cleared before and after each recipient, so that a number drawn for one letter is not
        // carried over to the next.
        NumeroCourrierTire = 0;
        std::unique_ptr<TTvlCourrier> lettre = preparer();
        if (!lettre) return false;
        // Without a mail session, an address or the recipient's consent, the recipient counts as
        // having no address, and the choice of ways below is made on that basis.
        const bool adresse = !lu.Email.empty() && lu.AccepteEmail && d_.Courriel != nullptr;
        const VoiesLettre voies = VoiesCourrier(imprimante_ && travail_.Possible(), adresse, d_.Imprimer, d_.Email);
        bool imprimee = false;
        if (voies.Imprimer) {
            // The number of copies is held between 1 and 10: a request for 0 prints 1 and a
            // request for 25 prints 10. Whatever the copies, the letter adds one to
            // LettresImprimees.
            imprimee = ImprimerCopiesLettre(travail_, std::clamp<int32_t>(d_.Copies, 1, 10), lettre, preparer);
            if (imprimee) ++bilan_.LettresImprimees;
        }
        bool envoyee = false;
        if (voies.Envoyer) {
            // Must come before RemplirCourriel, which fills the mail from the letter as it stands.
            // It is told whether the letter was already printed.
            NumeroterLettreCourriel(imprimee, lettre, preparer);
            TCourrierHtml& courriel = *d_.Courriel;
            lettre->RemplirCourriel(courriel, categorie_);
            courriel.AdresseDestinataire = lu.Email;
            // Each part is trimmed, then the whole, so a missing first name leaves no leading
            // space before the name.
            courriel.NomDestinataire = RognerEspaces(RognerEspaces(lu.Prenom) + " " + RognerEspaces(lu.Nom));
            envoyee = courriel.Envoyer();
            if (envoyee) {
                ++bilan_.CourrielsEnvoyes;
            } else {
                // A refused mail does not stop the run. If the letter was printed it is still
                // archived and recorded, with print as its only way; otherwise nothing is
                // recorded.
                ++bilan_.CourrielsRefuses;
                AnnoncerCourrielRefuse(lu.Email);
            }
        }
        NumeroCourrierTire = 0;
        // a letter that left is archived and recorded, whichever way it went
        if (!imprimee && !envoyee) return true;
        // The record does not depend on the archiving: if that fails, nothing is added to Archives
        // but the sent letter is still recorded and counted.
        std::string archive;
        if (lettre->Archiver(categorie_, numero, archive) && !archive.empty()) bilan_.Archives.push_back(archive);
        enregistrer(archive, VoieDeCourrier(imprimee, envoyee));
        ++bilan_.Enregistres;
        return true;
    }

    // 0 for a free letter, and also when the chosen template's record could not be read.
    uint32_t ModeleEnregistre() const { return modele_ ? d_.LettreType : 0; }

    bool Interrompre() {
        // Once set, Interrompu stays set: a later answer of false from the callback does not
        // resume the run.
        if (d_.Interrompre && d_.Interrompre()) bilan_.Interrompu = true;
        return bilan_.Interrompu;
    }

    BilanPublipostageLibre Terminer() {
        // The print job and the mail session are closed before the message, so neither stays open
        // while the user reads it.
        travail_.Terminer();
        if (d_.Courriel) d_.Courriel->Deconnecter();
        if (bilan_.ErreurFichier) AfficherMessage(true, TraduireCle("EcnLancementPublipostagePbFichier"), "", gmSimple, mbOK);
        return bilan_;
    }

private:
    const DemandePublipostageLibre& d_;
    TravailImpression travail_;
    std::optional<LettreType> modele_;
    uint8_t categorie_ = 0;
    bool imprimante_ = false;
    BilanPublipostageLibre bilan_;
};

std::string Couper(const std::string& t, size_t n) { return t.size() > n ? t.substr(0, n) : t; }

// One letter goes to each recipient of each pupil. The stop is asked between pupils only, so a
// pupil already begun has all their recipients served.
void ProduireEleves(const DemandePublipostageLibre& d, Production& p, const std::vector<uint32_t>& eleves) {
    for (const uint32_t numero : eleves) {
        if (p.Interrompre()) break;
        const std::optional<Eleve> eleve = LireEnregistrement<Eleve>(numero);
        if (!eleve) continue;
        uint32_t nombre = 0;
        // The count is read from the current record, so the pupil is made current first; it
        // remains 0 if the call does not run.
        SurEleve(numero, [&] { nombre = EleveCompterDestinatairesCourrier(); });
        for (const Destinataire& r : Destinataires(*eleve)) {
            // A recipient numbered 0 becomes 1. The same number then serves the merge, the archive
            // and the sent-letter record, which keeps the three in agreement.
            const int32_t j = r.Numero == 0 ? 1 : r.Numero;
            const Lu lu{r.Email, r.Nom, r.Prenom, r.AccepteEmail};
            TContexteFusion contexte;
            contexte.NumeroDestinataire = j;
            // Never below 1, even when the pupil has no counted recipient but a letter is still
            // produced.
            contexte.NombreCourriers = int32_t(std::max<uint32_t>(1, nombre));
            contexte.EnsembleTransmis = d.ListeTransmise;
            contexte.Drapeau1 = false;
            contexte.Drapeau2 = true;
            // The result is not used: a letter that fails to load for one recipient does not keep
            // the following ones from being tried.
            p.Envoyer(
                lu, j,
                [&](TTvlCourrier& l) {
                    // The header fields are filled before the merge, with the names cut to 25
                    // units of the string.
                    l.Entete.NomEleve = Couper(eleve->Nom.Texte(), 25);
                    l.Entete.PrenomEleve = Couper(eleve->Prenom.Texte(), 25);
                    l.Entete.DateNaissanceEleve = eleve->DateNaissance;
                    SurEleve(numero, [&] { l.FusionnerEleve(contexte); });
                },
                [&](const std::string& archive, uint8_t voie) { CreerCourrierEnvoyeEleve(numero, p.ModeleEnregistre(), j, archive, voie); });
        }
    }
}

} // namespace publilibre
} // namespace



uint8_t GenreDestinatairesLibre(int& vueEleves) {
    vueEleves = 0;
    // The first docked view wins, so the order matters when several are docked: with both the
    // classes and the pupils list docked, the classes view is returned.
    if (publilibre::Ancree(kVueRessourceProfesseurs)) return kLibreProfesseurs;
    if (publilibre::Ancree(kVueRessourceResponsables)) return kLibreResponsables;
    if (publilibre::Ancree(kVueRessourceClasses)) {
        vueEleves = kVueRessourceClasses;
        return kLibreEleves;
    }
    if (publilibre::Ancree(kVueRessourceGroupes)) {
        vueEleves = kVueRessourceGroupes;
        return kLibreEleves;
    }
    if (publilibre::Ancree(kVueRessourcePersonnels)) return kLibrePersonnels;
    if (publilibre::Ancree(kVueRessourceInspecteurs)) return kLibreInspecteurs;
    if (publilibre::Ancree(kVueRessourceMaitresStage)) return kLibreMaitresDeStage;
    // Only the view is set here; the kind is pupils either way, and vueEleves stays 0 when no
    // tested view is docked.
    if (publilibre::Ancree(kVueRessourceEleves)) vueEleves = kVueRessourceEleves;
    return kLibreEleves;
}

uint8_t CategorieLettreLibre(uint8_t genre) {
    // Indexed by the recipient kind, so its order must follow the enum: guardians, kind 2, get
    // category 12. A kind beyond the table gets the pupils' category.
    static constexpr uint8_t kCategories[] = {10, 11, 12, 13, 17, 18};
    return genre < 6 ? kCategories[genre] : 10;
}

uint32_t CategoriesModelesLibre(uint8_t genre, bool depuisLettreLibre) {
    // Pupils accept two categories, their own and that of the guardians, giving bits 10 and 12, or
    // 5120. Starting from a free letter leaves bit 10 alone, or 1024.
    if (genre == kLibreEleves && !depuisLettreLibre) return (1u << 10) | (1u << 12);
    return 1u << CategorieLettreLibre(genre);
}

uint8_t ModeSelectionnesLibre(uint8_t genre) {
    // The extracted mode is the selected one plus 1, and GenreDuModeLibre holds the matching
    // bounds; the three must change together. Guardians have 7 and 8, which both fall under its
    // limit of 8.
    static constexpr uint8_t kModes[] = {0, 5, 7, 9, 11, 13};
    return genre < 6 ? kModes[genre] : 0;
}

uint8_t ModeExtraitsLibre(uint8_t genre) { return genre == kLibreEleves ? 1 : uint8_t(ModeSelectionnesLibre(genre) + 1); }

uint8_t GenreDuModeLibre(uint8_t mode) {
    if (mode <= 4) return kLibreEleves;
    if (mode <= 6) return kLibreProfesseurs;
    if (mode <= 8) return kLibreResponsables;
    if (mode <= 10) return kLibreMaitresDeStage;
    if (mode <= 12) return kLibrePersonnels;
    return kLibreInspecteurs;
}

std::vector<uint32_t> TrierElevesParNom(const std::vector<uint32_t>& eleves) {
    // The set sorts by index position and drops repeats. Pupils 7, 3, 7 at positions 12, 4, 12
    // become {4, 3} and {12, 7}, so the result is 3, 7. A pupil whose position is 0 is left out.
    std::set<std::pair<uint32_t, uint32_t>> positions;  // position in the index, pupil
    for (const uint32_t e : eleves)
        if (const uint32_t p = PositionDansIndex(UniteEleves(), e, publilibre::kIndexIdentiteEleves)) positions.insert({p, e});
    std::vector<uint32_t> r;
    for (const auto& [_, e] : positions)
        if (r.empty() || r.back() != e) r.push_back(e);
    return r;
}

DestinatairesLibres CollecterDestinatairesLibres(uint8_t mode, int vueEleves) {
    DestinatairesLibres d;
    const uint8_t genre = GenreDuModeLibre(mode);
    // Tells the two modes of a kind apart for the lists read by DeLaListe: for teachers, mode 5
    // takes the selection and mode 6 every row. Pupils, guardians and supervisors receive the mode
    // itself.
    const bool selectionnes = mode == ModeSelectionnesLibre(genre);
    switch (genre) {
    case kLibreEleves: d.Numeros = publilibre::CollecterEleves(mode, vueEleves); break;
    case kLibreResponsables: d = publilibre::CollecterResponsables(mode); break;
    case kLibreMaitresDeStage: d.Numeros = publilibre::CollecterMaitresDeStage(mode); break;
    case kLibreProfesseurs:
        d.Numeros = publilibre::DeLaListe(TableTriProfesseurs(), ListeProfesseursMontree().Selection, selectionnes,
                              [](const LigneTriProfesseur& l) { return l.Professeur; });
        break;
    case kLibrePersonnels:
        d.Numeros = publilibre::DeLaListe(LignesPersonnelsMontrees(), ListePersonnelsMontree().Selection, selectionnes,
                              [](const LigneListeAgents& l) { return l.Agent; });
        break;
    default:
        // Without an inspectors form there is no list to read, and the result stays empty.
        if (TFicheListeAgents* f = FicheListeInspecteurs())
            d.Numeros = publilibre::DeLaListe(f->Lignes, LignesSelectionneesListe(f->Liste), selectionnes,
                                  [](const LigneListeAgents& l) { return l.Agent; });
        break;
    }
    return d;
}

bool DestinatairesOntEmail(uint8_t genre, const std::vector<uint32_t>& destinataires) {
    // Stops at the first recipient who can be mailed; records that cannot be read are passed over.
    // An empty list gives false.
    for (const uint32_t n : destinataires) {
        if (genre == kLibreEleves) {
            const std::optional<Eleve> e = LireEnregistrement<Eleve>(n);
            if (!e) continue;
            for (const Destinataire& r : Destinataires(*e))
                if (r.AvecMail()) return true;
            continue;
        }
        const std::optional<publilibre::Lu> lu = publilibre::LireDestinataire(genre, n);
        if (lu && !lu->Email.empty() && lu->AccepteEmail) return true;
    }
    return false;
}

BilanPublipostageLibre ProduirePublipostageLibre(const DemandePublipostageLibre& d) {
    const uint8_t genre = GenreDuModeLibre(d.Mode);
    // Envoyer changes this shared value for each letter, so it is saved here and put back after
    // the last recipient.
    const uint32_t lettreAvant = LettreTypeEnCours;
    publilibre::Production p(d, genre);
    // The recipients are collected once, before the first letter, so a change of selection during
    // the run does not alter who is written to.
    const DestinatairesLibres destinataires = CollecterDestinatairesLibres(d.Mode, d.VueEleves);
    if (genre == kLibreResponsables && destinataires.SansDroit)
        AfficherMessage(true, TraduireCle("EcnPublipostageDroitsDestinataireCourrier"), "", gmInformation, mbOK);
    if (genre == kLibreEleves) {
        publilibre::ProduireEleves(d, p, destinataires.Numeros);
    } else {
        for (size_t i = 0; i < destinataires.Numeros.size(); ++i) {
            if (p.Interrompre()) break;
            const uint32_t n = destinataires.Numeros[i];
            const std::optional<publilibre::Lu> lu = publilibre::LireDestinataire(genre, n);
            if (!lu) continue;
            // The number given to the letter is the place in the collected list, skipped
            // recipients included: if the second of three is gone, the third still gets 3.
            p.Envoyer(*lu, int32_t(i + 1), [&](TTvlCourrier& l) { publilibre::Fusionner(l, genre, n); },
                      [&](const std::string& archive, uint8_t voie) { publilibre::Enregistrer(genre, n, *lu, p.ModeleEnregistre(), archive, voie); });
            }
    }
    LettreTypeEnCours = lettreAvant;
    return p.Terminer();
}

} // namespace tvl
