// The services' own load rules and the levels' table-file reading.
#include "tables/services/ServicesFlux.h"

#include <cstring>
#include <string>
#include <vector>

#include "foundation/Trace.h"
#include "recordstore/Stockage.h"
#include "tables/services/ServicesParcours.h"
#include "tables/structure/TvlNiveau.h"
#include "tables/notes/TvlRelationEleveService.h"
#include "tables/services/TvlService.h"

namespace tvl {

// Tells FusionnerServicesFlux that the record about to be merged names something the base lacks.
// InsererServiceLu lowers it for each record, so that one service's missing subject does not
// reject the next.
bool ReferenceServiceManquante = false;

namespace {

void Tracer(const std::string& ligne) { TraceurParDefaut()->TracerLigne(ligne); }

// The Ident in this base of a service Ident of the file; 0 when the file's service was not merged.
uint32_t IdentServiceTraduit(uint32_t identFichier) {
    uint32_t ident = identFichier;
    return identFichier && FichierBaseDonnees.TraduireIdentImporte(".SER", ident) ? ident : 0;
}

// Works on its own copy of the record, because Pere and Rattachement are translated from the
// file's Idents to those of the base before anything is looked up or created.
void FusionnerServicesFlux(Service r, uint32_t identFichier) {
    TUniteTable& u = UniteServices();
    const std::string quoi = "Service " + std::to_string(identFichier) + " du fichier";
    if (ReferenceServiceManquante) {
        Tracer(quoi + " ignor\xE9 : sa mati\xE8re, sa classe, son groupe ou son professeur manque dans la base");
        return;
    }
    // A main service may be its own parent. It has no translation before it is merged, so looking
    // it up would give 0 and the service would be left out as having no main service. A different
    // parent must have been merged before.
    const bool sonProprePere = r.Principal && r.Pere == identFichier;
    r.Pere = sonProprePere ? 0 : IdentServiceTraduit(r.Pere);
    if (!sonProprePere && r.Pere == 0) {
        Tracer(quoi + " ignor\xE9 : son service principal manque dans la base");
        return;
    }
    r.Rattachement = IdentServiceTraduit(r.Rattachement);
    if (ServicesTrouver(r.Principal, r.Matiere, r.Classe, r.Groupe, r.Professeur)) {
        // The service found is now the current one. Only the correspondence is recorded: the other
        // fields read from the file are dropped and the base's service stays as it is.
        FichierBaseDonnees.AjouterCorrespondanceIdent(u.Description().NumeroTable, identFichier, ServiceCourant().Ident);
        // The teacher's file brings its own bonuses: the base's go, but where the period is closed.
        PourChaqueRelationEleveServiceDeService([](void*) { return SupprimerRelationEleveServiceSiOuverte(); }, nullptr);
        return;
    }
    // The correspondence depends on the creation succeeding, since ServiceCourant() is the new
    // service only then.
    if (u.Creer(&r, u.Commande(1, r.Principal ? 0 : 1)))
        FichierBaseDonnees.AjouterCorrespondanceIdent(u.Description().NumeroTable, identFichier, ServiceCourant().Ident);
}

} // namespace

void InsererServiceLu(void* memoire, uint32_t identFichier) {
    TUniteTable& u = UniteServices();
    const bool manquante = ReferenceServiceManquante;
    ReferenceServiceManquante = false;
    if (ModeTransfert) {
        ReferenceServiceManquante = manquante;
        FusionnerServicesFlux(*static_cast<const Service*>(memoire), identFichier);
        ReferenceServiceManquante = false;
        return;
    }
    std::memcpy(u.Tampon(), memoire, u.Description().TailleMemoire);
    StockageAjouterRecord(u.Table());
    VerifierChargementBase(u.Description().Tag);
}

void NiveauxImporterDepuisFichier(FluxBase& flux, uint32_t nombre) {
    TUniteTable& u = UniteNiveaux();
    const DispositionDisque* disposition = u.DispositionLue();
    if (!disposition)
        throw EChargementBase("Table .NIV : la taille de ses enregistrements dans un fichier de version " +
                              TexteVersion(VersionFichierLu) + " n'est pas connue");
    std::vector<uint8_t> disque(disposition->Taille);
    Niveau lu;
    // The search by name moves the levels' cursor; this puts it back on the way out, by an
    // exception as well.
    TPositionSauvee position(u.Table());
    for (uint32_t i = 0; i < nombre; ++i) {
        if (!flux.Lire(disque.data(), disposition->Taille)) throw EChargementBase("Table .NIV : fichier tronqu\xE9");
        // Skipped after the read and not before it, so that the stream still advances past each
        // record.
        if (!disposition->Decoder) continue;
        u.InitialiserEnregistrement(&lu);
        disposition->Decoder(disque.data(), &lu, u.Description());
        if (NiveauxTrouverParNom(lu.Nom.Texte()))
            FichierBaseDonnees.AjouterCorrespondanceIdent(u.Description().NumeroTable, lu.Ident, NiveauCourant().Ident);
    }
}

} // namespace tvl
