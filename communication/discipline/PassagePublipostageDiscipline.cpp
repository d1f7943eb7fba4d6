// The run of the letters about punishments and sanctions.
#include "communication/discipline/PassagePublipostageDiscipline.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "communication/letters/ContexteFusion.h"
#include "communication/letters/DocumentCourrier.h"
#include "communication/letters/ValeursRubriques.h"
#include "communication/mail/CourrierHtml.h"
#include "communication/mailmerge/LettresFamilles.h"
#include "controls/VclDialogue.h"
#include "foundation/DateHeure.h"
#include "foundation/LongSet.h"
#include "objectdb/Traduction.h"
#include "tables/UniteTable.h"
#include "tables/communication/TvlCourrierEnvoye.h"
#include "tables/communication/TvlLettreType.h"
#include "tables/personnes/TvlEleves.h"
#include "tables/personnes/TvlResponsable.h"
#include "tables/viescolaire/TvlActionDeSuivi.h"
#include "tables/viescolaire/TvlCommunication.h"
#include "tables/viescolaire/TvlElementDossier.h"

namespace tvl {

namespace {
namespace passagediscipline {

std::string Couper(const std::string& t, size_t n) { return t.size() > n ? t.substr(0, n) : t; }

void Remplir(LongSet& s, const std::vector<uint32_t>& v) {
    for (const uint32_t n : v) LongSetAjouter(n, s);
}

// The letter told in the pupil files that hold a record of the group: one communication naming the
// guardian, with the letter sent, attached to each of them.
void RattacherAuxDossiers(GenrePublipostageDiscipline genre, const GroupeCourrierDiscipline& g, const Eleve& eleve, int32_t destinataire,
                          uint32_t courrier, bool imprimee) {
    // One record of the group already held in a pupil file is enough to go on; with none, no
    // communication is created.
    const uint8_t element = genre == GenrePublipostageDiscipline::Punitions ? kElementPunition : kElementSanction;
    if (std::none_of(g.Enregistrements.begin(), g.Enregistrements.end(), [&](uint32_t n) { return ElementsDossierCompterDe(element, n) > 0; }))
        return;
    Communication c;
    CommunicationVider(c);
    c.Eleve = g.Eleve;
    c.Date = Maintenant();
    c.ActionSuivi = imprimee ? ActionDeSuiviCourrier() : ActionDeSuiviMail();
    c.CourrierEnvoye = courrier;
    std::string nom;
    // The name is read from the current records, so the guardian table and the pupil are both
    // positioned around the call. A recipient numbered 0 skips this and the communication keeps an
    // empty name.
    if (destinataire > 0) SurEnregistrement(UniteResponsables(), eleve.Responsables, [&] {
        SurEleve(g.Eleve, [&] { LireNomResponsableEleveCourant(uint32_t(destinataire), nom); });
    });
    c.Nom.Affecter(Couper(nom, 20));
    if (!CommunicationCreer(c)) return;
    // Read straight after the creation, while the new communication is still the current record.
    // It is then offered to the files of every record in the group, not only of the one that
    // passed the test above.
    const uint32_t communication = NumeroCourant(UniteCommunications());
    for (const uint32_t n : g.Enregistrements) CommunicationAttacherAuxDossiers(communication, element, n, nullptr);
}

std::string NomPrenom(uint32_t eleve) {
    const std::optional<Eleve> e = LireEnregistrement<Eleve>(eleve);
    return e ? e->Nom.Texte() + " " + e->Prenom.Texte() : std::string();
}

void AnnoncerFin(const BilanPublipostageDiscipline& b) {
    if (b.ErreurFichier) AfficherMessage(true, TraduireCle("EcnLancementPublipostagePbFichier"), "", gmSimple, mbOK);
    if (b.NonParvenus.empty()) return;
    std::string texte = TraduireCle("EcnLancementPublipostageNonParvenu") + "\n";
    for (const GroupeNonParvenu& g : b.NonParvenus) {
        std::string libelle = LibelleModeleAChoisir();
        // Template 0, or one that can no longer be read, keeps the label set just above, so the
        // group still gets its line in the message.
        if (const std::optional<LettreType> t = g.LettreType ? LireEnregistrement<LettreType>(g.LettreType) : std::nullopt) libelle = t->Libelle.Texte();
        texte += "- " + NomPrenom(g.Eleve) + " (" + libelle + ")\n";
    }
    AfficherMessage(true, texte, "", gmAlerte, mbOK);
}

} // namespace passagediscipline
} // namespace

using namespace passagediscipline;

// Each group goes through all its guardians before it is concluded, and the interruption is asked
// only between groups, so a pupil's letters are not cut halfway. An interrupted run leaves through
// the same end as a full one: job closed, mail disconnected, records sorted, messages shown.
BilanPublipostageDiscipline ExecuterPublipostageDiscipline(const DemandePublipostageDiscipline& demande) {
    BilanPublipostageDiscipline bilan;
    const bool punitions = demande.Genre == GenrePublipostageDiscipline::Punitions;
    // Counts out of range are brought to the nearest limit: 0 prints 1 copy, 25 prints 10.
    const int32_t copies = std::clamp<int32_t>(demande.Copies, 1, 10);
    TravailImpression travail;
    const bool imprimante = travail.Possible();
    for (const GroupeCourrierDiscipline& g : GrouperCourriersDiscipline(demande.Genre, demande.Enregistrements, demande.Choix, true)) {
        if (demande.Interrompre && demande.Interrompre()) {
            bilan.Interrompu = true;
            break;
        }
        // no template of its own nor chosen for its kind: no letter, and the end says so
        if (g.LettreType == 0) {
            bilan.NonParvenus.push_back({g.Eleve, 0});
            continue;
        }
        const std::optional<Eleve> eleve = LireEnregistrement<Eleve>(g.Eleve);
        const std::optional<LettreType> modele = LireEnregistrement<LettreType>(g.LettreType);
        if (!eleve || !modele) continue;
        // The template is read again for each group. Once a failed merge has cleared
        // FichierPresent, later groups with the same template stop here instead of trying the
        // merge again.
        if (!modele->FichierPresent) {
            bilan.ErreurFichier = true;
            bilan.NonParvenus.push_back({g.Eleve, g.LettreType});
            continue;
        }
        const std::vector<Destinataire> destinataires = Destinataires(*eleve);
        TContexteFusion contexte;
        // For punishments, two guardians give 2 and an empty list still gives 1; for sanctions it
        // is 1 whatever the guardians.
        contexte.NombreCourriers = punitions ? int32_t(std::max<size_t>(1, destinataires.size())) : 1;
        contexte.Drapeau1 = false;
        contexte.Drapeau2 = true;
        if (punitions) {
            // The sets stand in the index order of g.ParGenre; changing one order without the
            // other would put records in the wrong set of the merge.
            LongSet* const parGenre[5] = {&contexte.Exclusions, &contexte.Retenues, &contexte.TravauxInteretGeneral, &contexte.DevoirsSupplementaires,
                                          &contexte.AutresPunitions};
            for (int k = 0; k < 5; ++k) Remplir(*parGenre[k], g.ParGenre[k]);
        } else {
            Remplir(contexte.Sanctions, g.Enregistrements);
        }
        // Becomes true as soon as one guardian's letter is printed or mailed. It stays false when
        // the pupil has no recipient or when no recipient has a usable way, and the group is then
        // reported as not reached.
        bool parti = false;
        for (const Destinataire& d : destinataires) {
            // Only the merge sees recipient 0 as 1; the archive, the sent letter and the
            // communication keep d.Numero.
            contexte.NumeroDestinataire = d.Numero == 0 ? 1 : d.Numero;
            const VoiesLettre voies = VoiesCourrier(imprimante, d.AvecMail() && demande.Courriel, demande.ImprimerTout, demande.EnvoyerEmail);
            if (!voies.Imprimer && !voies.Envoyer) continue;
            NumeroCourrierTire = 0;
            std::unique_ptr<TTvlCourrier> lettre = FusionnerLettreEleve(*modele, *eleve, g.Eleve, contexte);
            if (!lettre) {
                // the file is gone: the template says so, and its group waits for it
                SurEnregistrement(UniteLettresTypes(), g.LettreType, [] { ModifierFichierPresentLettreType(false); });
                bilan.ErreurFichier = true;
                // Leaves the guardians, not the run: the group is still concluded below, as sent
                // if an earlier guardian's letter had already left.
                break;
            }
            // Captures the context by reference, so a letter rebuilt during this turn is for the
            // same guardian as the first merge.
            const auto refusionner = [&] { return FusionnerLettreEleve(*modele, *eleve, g.Eleve, contexte); };
            const bool imprimee = voies.Imprimer && ImprimerCopiesLettre(travail, copies, lettre, refusionner);
            if (imprimee) ++bilan.LettresImprimees;
            bool envoyee = false;
            if (voies.Envoyer) {
                NumeroterLettreCourriel(imprimee, lettre, refusionner);
                envoyee = EnvoyerLettreCourriel(*demande.Courriel, *lettre, g.Eleve, modele->Categorie, d);
                ++(envoyee ? bilan.CourrielsEnvoyes : bilan.CourrielsRefuses);
            }
            NumeroCourrierTire = 0;
            if (!imprimee && !envoyee) continue;
            parti = true;
            std::string archive;
            lettre->Archiver(modele->Categorie, d.Numero, archive);
            // The communication needs the number of the sent letter, read as the current record
            // just after its creation; if that creation fails, the pupil files are left alone.
            if (CreerCourrierEnvoyeEleve(g.Eleve, g.LettreType, d.Numero, archive, VoieDeCourrier(imprimee, envoyee)))
                RattacherAuxDossiers(demande.Genre, g, *eleve, d.Numero, NumeroCourant(UniteCourriersEnvoyes()), imprimee);
        }
        if (!parti) bilan.NonParvenus.push_back({g.Eleve, g.LettreType});
        // Called for failed groups too, with parti telling the two cases apart; only groups that
        // left add their records to Marques.
        ConclureGroupeCourrierDiscipline(demande.Genre, g, demande.Choix, parti);
        if (parti) bilan.Marques.insert(bilan.Marques.end(), g.Enregistrements.begin(), g.Enregistrements.end());
    }
    travail.Terminer();
    NumeroCourrierTire = 0;
    // The connection opened by the caller ends here, so another run needs a new one.
    if (demande.Courriel) demande.Courriel->Deconnecter();
    std::sort(bilan.Marques.begin(), bilan.Marques.end());
    AnnoncerFin(bilan);
    return bilan;
}

} // namespace tvl
