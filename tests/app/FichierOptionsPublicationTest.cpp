// The demonstration base opened with its publication options file written by hand: a record of the
// current layout is read into the tree; a file whose size is not a whole number of records of that
// layout (a record of the older one appended) is refused in French and left as it is.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <string>
#include <vector>

#include "CopieBaseDemoEssai.h"
#include "GardeCrochet.h"
#include "basefile/OuvertureBase.h"
#include "controls/VclDialogue.h"
#include "objectdb/Traduction.h"
#include "platform/vcl/Forms.h"
#include "print/dialogs/PatienterImpression.h"
#include "tables/OctetsHex.h"
#include "tables/web/TvlPublicationSurInternet.h"

namespace tvl {
namespace {

class FichierOptionsPublication : public CopieBaseDemoEssai {};

TEST_F(FichierOptionsPublication, EnregistrementsLusOuFichierRefuse) {
    ASSERT_TRUE(QFileInfo::exists(TVL_BASE_DEMO)) << TVL_BASE_DEMO;
    QFile sain(QFileInfo(TVL_BASE_DEMO).dir().filePath("Demo.PSI"));
    ASSERT_TRUE(sain.open(QIODevice::ReadOnly));
    const QByteArray reserve = sain.read(220); // the reserved first slot
    ASSERT_EQ(reserve.size(), 220);
    const auto enOctets = [](const std::vector<uint8_t>& v) { return QByteArray(reinterpret_cast<const char*>(v.data()), int(v.size())); };
    const QByteArray actuel = enOctets(essai::Disque(220).U32(0, 41).U32(4, 0).Chaine(8, "Onglets").Octet(44, 0)
                                           .Chaine(45, "Catalogue").Chaine(126, "Catalogue").Octet(217, 1).Octet(218, 1));
    const QByteArray ancien = enOctets(essai::Disque(124).U32(0, 41).Chaine(4, "O_Notes").Octet(35, 2).Chaine(40, "true"));
    const struct {
        const char* Nom;
        QByteArray Octets;
        bool Ouverte;
    } cas[] = {
        {"one record of the current layout", reserve + actuel, true},
        {"a record of the older layout appended", reserve + ancien, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        const QString base = Copier(dossier);
        const QString options = dossier.filePath("Demo.PSI");
        {
            QFile f(options);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(c.Octets);
        }
        messages.clear();
        ASSERT_EQ(OuvrirBase(base.toStdString(), false), c.Ouverte);
        if (c.Ouverte) {
            EXPECT_EQ(OptionsPublicationNoeud(0, "Onglets", 0), 41u);
            EXPECT_EQ(OptionsPublicationLireTexte(0, 41, "", 0), "Catalogue");
            EXPECT_TRUE(OptionsPublicationLirePublie(41, "", 0));
            FermerBase();
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], FormaterTexte(TraduireCle("netqaTaille"), {options.toStdString()}));
        QFile apres(options);
        ASSERT_TRUE(apres.open(QIODevice::ReadOnly));
        EXPECT_EQ(apres.readAll(), c.Octets) << "left as it is";
    }
}

} // namespace
} // namespace tvl
