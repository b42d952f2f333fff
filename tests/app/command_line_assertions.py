"""What every command-line test expects of a finished run: quiet success, or one line on
standard error beginning with the program's name and an exit status."""


class CommandLineAssertions:
    def assertQuietSuccess(self, result):
        self.assertEqual(result.returncode, 0, result.stderr.decode())
        self.assertEqual(result.stdout, b"")
        self.assertEqual(result.stderr, b"")

    def assertFailure(self, result, status, *words):
        self.assertEqual(result.returncode, status, result.stderr.decode())
        self.assertEqual(result.stdout, b"")
        message = result.stderr.decode()
        self.assertEqual(message.count("\n"), 1, f"one line: {message!r}")
        self.assertTrue(message.startswith("kestova-payroll: "), message)
        for word in words:
            self.assertIn(word, message)
