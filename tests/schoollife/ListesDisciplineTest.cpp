// The week selector's caption of the discipline lists: widened to show whole when its default share
// would cut it, the weeks keeping their width; a caption that fits, or one already widened, leaves
// the selector as it is.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QWidget>
#include <string>
#include <vector>

#include "controls/VclObDom.h"
#include "platform/vcl/Builder.h"
#include "schoollife/discipline/ListesDiscipline.h"

using namespace tvl;

TEST(ListesDisciplineSemaines, LeLibelleEntierLesSemainesGardentLeurLargeur) {
    struct Cas {
        const char* nom;
        std::string libelle;
        int appels;
        bool elargi;
    };
    const std::vector<Cas> cas = {
        {"the lists' caption, cut by the default share", "Semaines", 1, true},
        {"widened twice: the second call changes nothing", "Semaines", 2, true},
        {"a caption that fits its share", "S", 1, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        QWidget hote;
        TObjetDomaine* d = vcl::Child<TObjetDomaine>(&hote, "DomaineEssai");
        d->SetBounds(4, 0, 560, 36);
        d->SetNombreDomaines(1);
        d->SetLibelleDomaines({c.libelle});
        const int semaines = d->Width() - d->Width() / 8;
        for (int i = 0; i < c.appels; ++i) ElargirLibelleSemainesDiscipline(*d);
        if (!c.elargi) {
            EXPECT_EQ(d->LeftDomaines(), -1);
            EXPECT_EQ(d->Width(), 560);
            continue;
        }
        const int texte = QFontMetrics(d->font()).horizontalAdvance(QString::fromStdString(c.libelle));
        // the number box, as high as the selector, comes before the caption
        EXPECT_GE(d->LeftDomaines() - d->Height(), texte);
        EXPECT_EQ(d->Width() - d->LeftDomaines(), semaines);
    }
}
