// Finishes an assembly mcs built for the package (run under Mono, with Mono's
// Cecil):
//   Finish.exe IN OUT                       writes IN again with a deterministic MVID
//   Finish.exe IN OUT netstandard FACADE    the same, its framework references
//                                           (mscorlib, System, System.Core) replaced
//                                           by netstandard 2.0.0.0
// mcs gives every build a fresh random module id (MVID) and has no
// deterministic switch; Cecil writes the id as a hash of the module instead,
// so the same sources give the same bytes. mcs also compiles only against
// assemblies that define the types (mscorlib), never against netstandard,
// whose facade (FACADE) only forwards them; every type the assembly uses must
// be one that FACADE forwards, or the assembly is refused.
using System;
using System.Collections.Generic;
using System.Linq;
using Mono.Cecil;

static class Finish
{
    static readonly string[] Framework = { "mscorlib", "System", "System.Core" };

    static int Main(string[] args)
    {
        if (args.Length != 2 && !(args.Length == 4 && args[2] == "netstandard"))
        {
            Console.Error.WriteLine("usage: Finish.exe IN OUT [netstandard FACADE]");
            return 2;
        }
        var module = ModuleDefinition.ReadModule(args[0], new ReaderParameters { ReadingMode = ReadingMode.Immediate });
        if (args.Length == 4 && !Retarget(module, args[3])) return 1;
        module.Write(args[1], new WriterParameters { DeterministicMvid = true });
        return 0;
    }

    static bool Retarget(ModuleDefinition module, string facadePath)
    {
        var facade = ModuleDefinition.ReadModule(facadePath);
        var offered = new HashSet<string>(facade.ExportedTypes.Select(t => t.FullName)
                                          .Concat(facade.Types.Select(t => t.FullName)));
        var netstandard = new AssemblyNameReference("netstandard", new Version(2, 0, 0, 0))
        {
            PublicKeyToken = new byte[] { 0xcc, 0x7b, 0x13, 0xff, 0xcd, 0x2d, 0xdd, 0x51 },
        };
        bool ok = true;
        foreach (TypeReference type in module.GetTypeReferences().ToList())
        {
            if (type.DeclaringType != null) continue; // nested: goes with its outer type
            var scope = type.Scope as AssemblyNameReference;
            if (scope == null || !Framework.Contains(scope.Name)) continue;
            if (!offered.Contains(type.FullName))
            {
                Console.Error.WriteLine("Finish: " + type.FullName + " (" + scope.Name + ") is not in netstandard 2.0");
                ok = false;
            }
            type.Scope = netstandard;
        }
        foreach (AssemblyNameReference reference in module.AssemblyReferences.ToList())
            if (Framework.Contains(reference.Name)) module.AssemblyReferences.Remove(reference);
        module.AssemblyReferences.Add(netstandard);
        return ok;
    }
}
